/*
 * Lets a press choose a control in the layout editor and a drag move it, with the start of the
 * drag as the fixed reference.
 */
#include "game/controls/control_drag_handler.h"

#include "game/controls/controller_custom_setting.h"

void ControlDragHandler::OnPointerDown(const PointerEvent& /*event*/) {
    if (auto* editor = GetComponentInParent<ControllerCustomSetting>()) {
        // Set before the slider, because a change of the slider may scale whichever control is the
        // target.
        editor->targetRectTransform = GetRectTransform();
        editor->UpdateSlider(transform->LocalScale().x);
    }
}

void ControlDragHandler::OnBeginDrag(const PointerEvent& event) {
    pos = GetRectTransform().AnchoredPosition();
    mousePos = ToCanvas(event.pressPosition);
}

void ControlDragHandler::OnDrag(const PointerEvent& event) {
    RectTransform& rect = GetRectTransform();
    // Measured from the start, so errors do not add up: a control at 100, pressed at 40 and
    // dragged to 55, stands at 115.
    rect.SetAnchoredPosition(pos + ToCanvas(event.position) - mousePos);
    ControllerCustomSetting::KeepOnScreen(rect);
}
