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
    rect.SetAnchoredPosition(_place);
    Canvas::LayOut(*object);
    const Rect shown = rect.ScreenRect();
    const float shift = shown.ShiftInto(area->ScreenRect()).x;
    const float screenPerUnit = (shown.max.x - shown.min.x) / rect.Width();
    if (screenPerUnit > 0) {
        rect.SetAnchoredPosition(_place + Vec2(shift / screenPerUnit, 0));
    }
}
