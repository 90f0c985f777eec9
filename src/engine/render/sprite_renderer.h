#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

/// A window, centred on its object, through which the sprite renderers that name it are seen. It is meant to
/// lie square to them.
class SpriteMask : public Component {
public:
    Vec2 size{1, 1};

    static void Describe(Type<SpriteMask>& type);
};

/// Draws a picture around its pivot.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    Vec2 size{0};  ///< In local units; zero means the sprite's own.
    bool additive = false;
    Vec2 textureOffset{0};  ///< Scrolls the picture, which wraps round; 1 is its whole size.
    /// Below 1 the picture is rasterised more coarsely than it is drawn. A large, soft one that comes into
    /// view during play is then rasterised in a fraction of the time.
    float detail = 1;
    Ref<SpriteMask> mask;

    static void Describe(Type<SpriteRenderer>& type);
    Rect Bounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// What it covers, in its object's space and before any flip.
    Rect LocalRect() const;

private:
    Affine Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }
};

}  // namespace engine
