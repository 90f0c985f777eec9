/*
 * Tracks every finger on the surface and turns the newest one into a direction for
 * ControllerMovingEvent. Each change of the list ends in Steer, which works out everything afresh.
 */
#include "game/controls/move_buttons.h"

#include "game/controls/controller_moving_event.h"

void MoveButtons::OnPointerDown(const PointerEvent& event) {
    _fingers.push_back(event);
    Steer();
}

void MoveButtons::OnDrag(const PointerEvent& event) {
    // Replacing the entry in place keeps the order of pressing, so dragging an older finger does
    // not take over the steering.
    if (const auto finger = std::ranges::find(_fingers, event.pointerId, &PointerEvent::pointerId);
        finger != _fingers.end()) {
        *finger = event;
        Steer();
    }
}

void MoveButtons::OnPointerUp(const PointerEvent& event) {
    std::erase_if(_fingers, [&](const PointerEvent& finger) { return finger.pointerId == event.pointerId; });
    Steer();
}

void MoveButtons::Steer() {
    const bool held = !_fingers.empty();
    // An x of exactly 0 counts as right.
    const bool toLeft = held && GetRectTransform().ScreenToLocalPoint(_fingers.back().position).x < 0;
    left->transform->SetLocalScale(toLeft ? pressedScale : 1);
    right->transform->SetLocalScale(held && !toLeft ? pressedScale : 1);

    ControllerMovingEvent& controls = ControllerMovingEvent::Instance();
    if (!held) {
        controls.leftStop();
    } else if (toLeft) {
        controls.leftStart();
    } else {
        controls.rightStart();
    }
}
