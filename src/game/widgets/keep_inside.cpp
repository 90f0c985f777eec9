/*
 * Refits the rectangle when it is enabled and again in each LateUpdate.
 */
#include "game/widgets/keep_inside.h"

#include "engine/ui/canvas.h"

void KeepInside::OnEnable() {
    // It is placed before it is first drawn.
    Fit();
}

void KeepInside::Fit() {
    RectTransform& rect = GetRectTransform();
    const RectTransform* area = &rect;
    for (int level = 0; area && level < levelsUp; ++level) {
        area = area->Parent();
    }
    if (!area || rect.Width() <= 0) {
        return;
    }
    // Starting from the recorded place keeps shifts from adding up over the frames, and lets the
    // rectangle return once there is room.
    rect.SetAnchoredPosition(_place);
    Canvas::LayOut(*object);
    rect.MoveOnScreen({rect.ScreenRect().ShiftInto(area->ScreenRect()).x, 0});
}
