/*
 * Follows each touch and the hovering mouse as a pointer, and turns its changes into calls to
 * handlers in the scene. An update marks the known pointers absent, brings those that the input
 * reports to their new position, and presses, drags or releases the touches among them. Whatever
 * is still absent afterwards is released without a click, leaves the objects it had entered, and
 * is forgotten. The targets for up, click and drag are chosen at the press and kept in the
 * pointer, so later steps need not search for them again.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

constexpr float dragThreshold = 14;  // Reference pixels.
constexpr double doubleClickTime = 0.35;

template <class... Handlers>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsRunning() && (ComponentCast<Handlers>(*component) || ...);
    });
}

template <class... Handlers>
SceneObject* Nearest(const Ref<SceneObject>& hit) {
    for (Transform* at = hit ? hit->transform : nullptr; at; at = at->Parent()) {
        if (Handles<Handlers...>(*at->object)) {
            return at->object;
        }
    }
    return nullptr;
}

/// Reaches a hidden object too, so that whatever has begun is ended.
template <class Handler>
void Send(Ref<SceneObject> target, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    // Handlers may add or remove components, or destroy the target, so both the target and the
    // count are looked at again on each turn.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        Component& component = *target->Components()[i];
        if (auto* handler = ComponentCast<Handler>(component); handler && component.IsEnabled()) {
            Guard(component.GetHandle(), [&] { (handler->*call)(event); });
        }
    }
}

}  // namespace

void PointerRouter::Update() {
    for (Pointer& pointer : _pointers) {
        pointer.isPresent = false;
    }
    for (const Touch& touch : Input::Touches()) {
        // Asked for each touch, as a handler may switch the events off midway. The touches not
        // reached then stay absent, and are released below without a click.
        if (!EventSystem::IsEnabled()) {
            break;
        }
        Pointer& pointer = Track(touch.id, touch.position);
        if (touch.phase == TouchPhase::Began) {
            Press(pointer);
        } else {
            Drag(pointer);
        }
        if (touch.IsOver()) {
            Release(pointer, touch.phase == TouchPhase::Ended);
            // Sends the pointer through the clean-up below for its exits. The second release there
            // finds the targets already emptied, and sends nothing.
            pointer.isPresent = false;
        }
    }
    if (const auto mouse = Input::HoverPosition(); mouse && EventSystem::IsEnabled()) {
        // A copy, so that the scroll amount does not linger in the pointer's later events.
        PointerEvent event = Track(Touch::mouseId, *mouse).event;
        if (SceneObject* target = Input::Wheel() != 0 ? Nearest<IScrollHandler>(event.hit) : nullptr) {
            // The wheel is taken only once a handler for it has been found; otherwise it is left
            // in the input.
            event.scroll = Input::TakeWheel();
            Send(target, &IScrollHandler::OnScroll, event);
        }
    }
    for (Pointer& pointer : _pointers) {
        if (!pointer.isPresent) {
            Release(pointer, false);
            Hover(pointer, nullptr);
        }
    }
    std::erase_if(_pointers, [](const Pointer& pointer) { return !pointer.isPresent; });
}

PointerRouter::Pointer& PointerRouter::Track(int id, Vec2 position) {
    auto pointer = std::ranges::find(_pointers, id, [](const Pointer& p) { return p.event.pointerId; });
    if (pointer == _pointers.end()) {
        pointer = _pointers.emplace(pointer);
        pointer->event.pointerId = id;
        // Starts a new pointer where it appears, which makes its first delta zero.
        pointer->event.position = position;
    }
    pointer->isPresent = true;
    pointer->event.delta = position - pointer->event.position;
    pointer->event.position = position;
    Hover(*pointer, EventSystem::ObjectAt(position));
    return *pointer;
}

void PointerRouter::Hover(Pointer& pointer, SceneObject* hit) {
    pointer.event.hit = hit;
    auto& entered = pointer.entered;
    // Exits come before enters, and what contains both the old and the new hit hears neither:
    // between two buttons of one panel, only the buttons are told. A null hit leaves everything.
    for (size_t i = 0; i < entered.size();) {
        const Ref<SceneObject> object = entered[i];
        if (object && hit && hit->transform->IsBelow(*object->transform)) {
            ++i;
        } else {
            // Removed before the call, so that the handler already finds the pointer gone from its
            // object.
            entered.erase(entered.begin() + i);
            Send(object, &IPointerExitHandler::OnPointerExit, pointer.event);
        }
    }
    for (Transform* at = hit ? hit->transform : nullptr; at; at = at->Parent()) {
        if (std::find(entered.begin(), entered.end(), at->object) == entered.end()) {
            entered.emplace_back(at->object);
            Send(at->object, &IPointerEnterHandler::OnPointerEnter, pointer.event);
        }
    }
}

void PointerRouter::Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    // These may be three different objects: in a scrolled list, a button can take the click while
    // the list takes the drag.
    pointer.releaseTarget = Nearest<IPointerUpHandler>(event.hit);
    pointer.clickTarget = Nearest<IPointerClickHandler>(event.hit);
    pointer.dragTarget = Nearest<IBeginDragHandler, IDragHandler>(event.hit);

    // Each press is timed from the one before it, so presses on one object at 0, 0.3 and 0.6
    // seconds count 1, 2 and 3. The count is shared by all pointers.
    const bool repeats =
        pointer.clickTarget == _lastPressed && Time::UnscaledNow() - _lastPressTime < doubleClickTime;
    _clickCount = repeats ? _clickCount + 1 : 1;
    _lastPressed = pointer.clickTarget;
    _lastPressTime = Time::UnscaledNow();
    event.clickCount = _clickCount;
    event.pressPosition = event.position;

    SceneObject* pressed = Nearest<IPointerDownHandler>(event.hit);
    // The focus changes before the pressed object hears of the press.
    Service<Interface>().navigator.OnPress(event.hit ? event.hit->GetComponentInParent<Selectable>()
                                                     : nullptr);
    Send(pressed, &IPointerDownHandler::OnPointerDown, event);
}

void PointerRouter::Drag(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    if (!pointer.dragTarget || event.delta == Vec2(0)) {
        return;
    }
    if (!pointer.isDragging) {
        // A slider or a stick has no tap to tell a drag from, and so follows at once.
        const bool waits = pointer.clickTarget || Handles<IBeginDragHandler>(*pointer.dragTarget);
        const bool isPressed = pointer.releaseTarget == pointer.dragTarget;
        // Measured in reference pixels: at a scale of 2, the finger has to travel 28 pixels on the
        // screen.
        const float travel = Distance(event.position, event.pressPosition) / Canvas::ScaleFactor();
        if (!pointer.dragTarget->IsActive() || ((waits || !isPressed) && travel < dragThreshold)) {
            return;
        }
        pointer.isDragging = true;
        // Only an object that takes both the click and the drag can still be clicked after
        // dragging.
        if (pointer.clickTarget != pointer.dragTarget) {
            pointer.clickTarget = nullptr;
        }
        if (!isPressed) {
            // The pressed object is let go as soon as another takes the drag. Emptying the target
            // keeps `Release` from sending a second up.
            Send(std::exchange(pointer.releaseTarget, nullptr), &IPointerUpHandler::OnPointerUp, event);
        }
        Send(pointer.dragTarget, &IBeginDragHandler::OnBeginDrag, event);
    }
    Send(pointer.dragTarget, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(Pointer& pointer, bool mayClick) {
    const PointerEvent& event = pointer.event;
    // Emptied before the first handler runs. The order is then up, click and end of drag, with the
    // click still held in `clicked`.
    const Ref<SceneObject> clicked = std::exchange(pointer.clickTarget, nullptr);
    const Ref<SceneObject> dragged = std::exchange(pointer.dragTarget, nullptr);
    Send(std::exchange(pointer.releaseTarget, nullptr), &IPointerUpHandler::OnPointerUp, event);
    // The pointer must have come up over the same click target. If there was none at either time,
    // both are null and `Send` does nothing.
    if (mayClick && clicked == Nearest<IPointerClickHandler>(event.hit)) {
        Send(clicked, &IPointerClickHandler::OnPointerClick, event);
    }
    if (std::exchange(pointer.isDragging, false)) {
        Send(dragged, &IEndDragHandler::OnEndDrag, event);
    }
}

}  // namespace engine
