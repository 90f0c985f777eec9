/*
 * Draws evenly spaced dots between two transforms, with one dot exactly on each end.
 */
#include "game/devices/platform/dotted_line.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace {

constexpr int mostDots = 400;

}  // namespace

void DottedLine::Describe(Type<DottedLine>& type) {
    type.Base<Renderer>();
    REFLECT(type, end, dot, color, dotSize, spacing);
}

Rect DottedLine::Bounds() const {
    Rect bounds = Rect::Around(transform->Position(), Vec2(0));
    bounds.Include(end->Position());
    // A dot on an end reaches half its size beyond it, which the growth covers.
    return bounds.Grown(dotSize);
}

void DottedLine::Draw(DrawList& list, const Camera& camera) {
    list.transform = camera.DrawMatrix();
    SpriteStyle style;
    style.color = color;
    const Vec2 from = transform->DrawMatrix().origin;
    const Vec2 to = end->DrawMatrix().origin;
    // A distance of 4.5 at a spacing of 0.45 gives 10 gaps and 11 dots. Beyond 400 gaps the dots
    // move further apart, and with none nothing is drawn, which also avoids dividing by zero.
    const int gaps = std::min(RoundToInt(Distance(from, to) / spacing), mostDots);
    for (int index = 0; gaps > 0 && index <= gaps; ++index) {
        const Vec2 center = Lerp(from, to, static_cast<float>(index) / static_cast<float>(gaps));
        list.AddSprite(dot, Rect::Around(center, Vec2(dotSize)), style);
    }
}
