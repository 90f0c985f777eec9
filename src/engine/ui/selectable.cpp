/*
 * Counts the pointers over and pressing a control, and each frame eases two looks towards what the
 * counts and IsInteractable say. The looks set the tint of the target graphic and feed DrawnScale.
 * The focus is not stored here but asked of EventSystem.
 */
#include "engine/ui/selectable.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

constexpr float lookTime = 0.08f;
constexpr float hoverGlow = 0.16f;
constexpr float pressShade = 0.2f;

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
    REFLECT(type, interactable, navigable, focusFirst, answersCancel, targetGraphic, squash, Select);
    type.Property<&Selectable::IsPressed>("isPressed");
    type.Property<&Selectable::IsSelected>("isSelected");
}

void Selectable::Awake() {
    GetRectTransform();
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnDisable() {
    _presses = 0;
    _hoverLook = 0;
    _pressLook = 0;
    if (targetGraphic) {
        targetGraphic->stateTint = {};
    }
}

void Selectable::Update() {
    const bool isTouched = (_hovers > 0 || _presses > 0) && IsInteractable();
    const float step = Time::UnscaledDelta() / lookTime;
    _hoverLook = MoveTowards(_hoverLook, isTouched ? 1.f : 0.f, step);
    _pressLook = MoveTowards(_pressLook, isTouched && IsPressed() ? 1.f : 0.f, step);
    if (targetGraphic) {
        // Hovering raises the brightness to 1.16, and a full press takes it to 0.8 whatever the
        // hover. Half a press on a hovered control gives 0.98.
        const float light = Lerp(1 + hoverGlow * _hoverLook, 1 - pressShade, _pressLook);
        targetGraphic->stateTint = {light, light, light};
    }
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    ++_hovers;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _hovers = std::max(_hovers - 1, 0);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    ++_presses;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // OnDisable clears the count, so a release may come for a press that is no longer in it. Below
    // zero, the next press would not show.
    _presses = std::max(_presses - 1, 0);
}

bool Selectable::IsInteractable() const {
    // One enabled group that forbids it is enough, at any height; a nearer group cannot allow it
    // again.
    for (const Transform* at = transform; at; at = at->Parent()) {
        if (const auto* group = at->GetComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->interactable) {
            return false;
        }
    }
    return interactable && IsRunning();
}

bool Selectable::IsSelected() const {
    return EventSystem::Selected() == this;
}

void Selectable::Select() {
    EventSystem::SetSelected(this);
}

void Selectable::Submit() {
    // Update fades this out again when no pointer is pressing. Whether the control is interactable
    // is left to OnSubmit.
    _pressLook = 1;
    OnSubmit();
}

void NavigationGroup::Describe(Type<NavigationGroup>& type) {
    REFLECT(type, navigable);
}

}  // namespace engine
