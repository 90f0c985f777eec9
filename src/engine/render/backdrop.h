#pragma once

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class BackdropKind {
    Sky,     ///< Stretched over the whole view.
    Band,    ///< Placed by its pivot, and repeated sideways for ever.
    Ground,  ///< A band whose bottom row goes on downwards.
};
REFLECT_ENUM(BackdropKind, Sky, Band, Ground)

/// Scenery without an end.
class Backdrop : public Renderer {
public:
    Sprite sprite;
    Color color;
    BackdropKind kind = BackdropKind::Ground;

    Backdrop() { sortingLayer = "Backdrop"; }
    static void Describe(Type<Backdrop>& type);
    Rect Bounds() const override { return {Vec2(-infinity), Vec2(infinity)}; }
    void Draw(DrawList& list, const Camera& camera) override;
};

}  // namespace engine
