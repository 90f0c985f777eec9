#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/prelude.h"

/// A control's copy in the layout editor: a press chooses it for resizing, and a drag moves it.
class ControlDragHandler : public UIComponent,
                           public IPointerDownHandler,
                           public IBeginDragHandler,
                           public IDragHandler {
public:
    static void Describe(Type<ControlDragHandler>& type) { REFLECT(type, pos, mousePos); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Vec2 ToCanvas(Vec2 screen) const { return GetRectTransform().Parent()->ScreenToLocalPoint(screen); }

    Vec2 pos{0};  ///< Where the control and the pointer were when the drag began.
    Vec2 mousePos{0};
};
