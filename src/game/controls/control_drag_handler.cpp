#include "game/controls/control_drag_handler.h"

#include "engine/scene/application.h"
#include "game/controls/controller_custom_setting.h"

void ControlDragHandler::OnPointerDown(const PointerEvent& /*event*/) {
    if (auto* editor = GetComponentInParent<ControllerCustomSetting>()) {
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
    const Vec2 wanted = pos + ToCanvas(event.position) - mousePos;
    rect.SetAnchoredPosition(wanted);
    // It stays wholly on the screen, or a control saved out of sight would be gone from every level.
    const Rect shown = rect.ScreenRect();
    const Vec2 shift = shown.ShiftInto({Vec2(0), Vec2(App().screenSize)});
    if (shift != Vec2(0)) {
        const Vec2 middle = shown.Center();
        rect.SetAnchoredPosition(wanted + ToCanvas(middle + shift) - ToCanvas(middle));
    }
}
