/*
 * Draws a sprite as endless scenery: a sky is one rectangle over the whole target, while the other
 * kinds repeat sideways across the visible area. Without a sprite nothing is drawn.
 */
#include "engine/render/backdrop.h"

#include "engine/reflection/reflect.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// A sky is soft, and slow to rasterise.
constexpr float skyDetail = 0.5f;
constexpr float mostRepeats = 64;

}  // namespace

void Backdrop::Describe(Type<Backdrop>& type) {
    type.Base<Renderer>();
    REFLECT(type, sprite, color, kind);
}

void Backdrop::Draw(DrawList& list, const Camera&) {
    if (!sprite) {
        return;
    }
    if (kind == BackdropKind::Sky) {
        list.transform = {};
        list.AddSprite(sprite, {Vec2(0), Vec2(list.TargetSize())}, {.color = color, .detail = skyDetail});
        return;
    }

    // Two quads that share the middle corners. In the lower one v stays 0, which draws the bottom
    // row downwards; for a band it has no height.
    static constexpr int indices[] = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4};
    const Rect view = list.VisibleArea();
    const Rect band = sprite.Bounds();
    const float bottom = kind == BackdropKind::Ground ? std::min(view.min.y, band.min.y) : band.min.y;
    if (band.max.y < view.min.y || bottom > view.max.y) {
        return;
    }
    const float width = band.Size().x;
    // For a band from 0 to 10 and a view from 25 to 47, `first` is 2 and `count` 2.7, so three
    // copies cover 20 to 50.
    const float first = std::floor((view.min.x - band.min.x) / width);
    const float count = std::min((view.max.x - band.min.x) / width - first, mostRepeats);
    for (int i = 0; i < count; ++i) {
        const float left = band.min.x + (first + i) * width;
        const float right = band.min.x + (first + i + 1) * width;
        const DrawList::Corner corners[] = {
            {{left, band.max.y}, color, {0, 1}}, {{right, band.max.y}, color, {1, 1}},
            {{left, band.min.y}, color, {0, 0}}, {{right, band.min.y}, color, {1, 0}},
            {{left, bottom}, color, {0, 0}},     {{right, bottom}, color, {1, 0}}};
        list.AddTriangles(corners, indices, sprite);
    }
}

}  // namespace engine
