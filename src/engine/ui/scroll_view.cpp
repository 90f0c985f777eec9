/*
 * Works in one number, the offset of the content from the start of its viewport, which is read
 * afresh from the transforms and changed by moving the content. Dragging moves it at once, while
 * the wheel and ScrollTo only set a goal. Once a frame LateUpdate measures the speed of a drag or,
 * without one, glides to the goal, carries on a fling or draws overshot content back. It then
 * updates the bar and tells listeners if the position has changed.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Rates are per second; lengths are reference pixels.
constexpr float friction = 3;
constexpr float glideRate = 16;
constexpr float velocityRate = 20;
constexpr float overpull = 0.3f;  // How much of a drag past the end the content follows.
constexpr float restSpeed = 8;
constexpr float closeEnough = 0.5f;
constexpr float itemMargin = 16;

// The share of a remaining distance to cover in this time. The exponential makes it independent of
// the frame rate: at rate 16, one step of 1/60 s covers about 0.23, and two of 1/120 s come to the
// same.
float Share(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

Rect ViewOf(const RectTransform& content) {
    return RectTransform::Of(*content.transform->Parent()->object).LocalRect();
}

Rect InViewport(const RectTransform& item, const RectTransform& content) {
    const Rect rect = item.LocalRect();
    return (content.transform->Parent()->Matrix().Inverse() * item.transform->Matrix()).Bounds(rect);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    REFLECT(type, content, horizontal, scrollbar, wheelStep, onValueChanged, StopMovement);
    type.Property<&ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition>("normalizedPosition");
}

void ScrollView::Awake() {
    GetRectTransform();
    if (scrollbar) {
        scrollbar->SetValueWithoutNotify(horizontal ? 0 : 1);
        scrollbar->onValueChanged.AddListener(this, &ScrollView::FollowBar);
    }
    _toldPosition = horizontal ? 0 : 1;
}

void ScrollView::OnDisable() {
    // While this is set, OnBeginDrag turns away every new drag.
    _dragPointer.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) {
        return;
    }
    if (_dragPointer) {
        // Smoothed over several frames, so that one uneven frame before the release does not
        // decide the fling.
        _velocity = Lerp(_velocity, (Offset() - _lastOffset) / seconds, Share(velocityRate, seconds));
    } else {
        Glide(seconds);
    }
    _lastOffset = Offset();
    ShowBar();
    if (const float position = NormalizedPosition(); std::exchange(_toldPosition, position) != position) {
        onValueChanged.Invoke(position);
    }
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!_dragPointer && content) {
        StopMovement();
        _dragPointer = event.pointerId;
        // Measured from where the pointer was before this event's movement, so that the movement
        // counts as part of the drag.
        _grip = Offset() - PointerOffset(event.position - event.delta);
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_dragPointer == event.pointerId) {
        const float pulled = _grip + PointerOffset(event.position);
        // Within the range the content follows fully, and past it only by the overpull: with a
        // range of 500, a pull to 600 gives 530.
        MoveTo(Lerp(std::clamp(pulled, 0.f, Range()), pulled, overpull));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_dragPointer == event.pointerId) {
        _dragPointer.reset();
    }
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (content) {
        // Notches add to a goal that is still being approached: from 300, two notches of -1 aim at
        // 440 and then 580. Glide clamps the sum.
        _goal = _goal.value_or(Offset()) - event.scroll * wheelStep;
    }
}

float ScrollView::NormalizedPosition() const {
    float travelled = 0;
    if (content && Range() > closeEnough && Offset() > closeEnough) {
        travelled = Offset() > Range() - closeEnough ? 1 : Offset() / Range();
    }
    return horizontal ? travelled : 1 - travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
    StopMovement();
    // The content may have been filled in this very frame.
    Canvas::LayOut(*object);
    MoveTo(Range() * Clamp01(horizontal ? position : 1 - position));
}

void ScrollView::ScrollTo(const RectTransform& item) {
    if (!content || !item.transform->IsBelow(*content->transform)) {
        return;
    }
    const Rect view = ViewOf(*content);
    const Rect wanted = InViewport(item, *content).Grown(itemMargin);
    // How far the content must move along the axis, or zero where the item and its margin are in
    // view. With a view from -100 to 100 and a wanted span from -180 to -120 it is 80, upwards.
    const float shift =
        std::max((view.min - wanted.min)[Axis()], 0.f) + std::min((view.max - wanted.max)[Axis()], 0.f);
    _goal = Offset() + shift * Sense();
}

void ScrollView::StopMovement() {
    _velocity = 0;
    _goal.reset();
}

float ScrollView::Range() const {
    return std::max((content->Size() - ViewOf(*content).Size())[Axis()], 0.f);
}

float ScrollView::Offset() const {
    const Rect view = ViewOf(*content);
    const Rect rect = content->LocalRect();
    const Vec2 at = content->transform->LocalPosition();
    return horizontal ? view.min.x - (at.x + rect.min.x) : at.y + rect.max.y - view.max.y;
}

void ScrollView::MoveTo(float offset) {
    Vec2 position = content->AnchoredPosition();
    position[Axis()] += (offset - Offset()) * Sense();
    content->SetAnchoredPosition(position);
}

float ScrollView::PointerOffset(Vec2 screen) const {
    return GetRectTransform().ScreenToLocalPoint(screen)[Axis()] * Sense();
}

void ScrollView::Glide(float seconds) {
    const float offset = Offset();
    // Without a goal this is the nearest offset in the range, so the first branch also draws back
    // content that is past an end.
    const float goal = std::clamp(_goal.value_or(offset), 0.f, Range());
    if (std::abs(goal - offset) > closeEnough) {
        _velocity = 0;
        _goal = goal;
        MoveTo(Lerp(offset, goal, Share(glideRate, seconds)));
    } else if (_goal) {
        StopMovement();
        MoveTo(goal);
    } else if (std::abs(_velocity) > restSpeed) {
        MoveTo(offset + _velocity * seconds);
        _velocity *= 1 - Share(friction, seconds);
    }
}

void ScrollView::ShowBar() {
    if (!scrollbar) {
        return;
    }
    const float view = ViewOf(*content).Size()[Axis()];
    scrollbar->object->SetActive(Range() > closeEnough);
    scrollbar->size = view / std::max(view + Range(), 1.f);
    // SetValue reaches FollowBar, which without this flag would stop the glide or fling in
    // progress.
    _isMovingBar = true;
    scrollbar->SetValue(NormalizedPosition());
    _isMovingBar = false;
}

void ScrollView::FollowBar(float position) {
    if (!_isMovingBar) {
        SetNormalizedPosition(position);
    }
}

}  // namespace engine
