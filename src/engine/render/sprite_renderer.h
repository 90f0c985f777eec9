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

/// Draws a picture around its pivot. What changes its bounds goes through a setter.
class SpriteRenderer : public Renderer {
public:
    Color color;
    DrawMode drawMode = DrawMode::Simple;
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
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite);
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip);
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip);
    /// In local units; zero means the sprite's own.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    /// What it covers, in its object's space and before any flip.
    Rect LocalRect() const;

protected:
    bool HasSteadyBounds() const override { return true; }

private:
    Affine Flip() const { return {{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}}; }

    Sprite _sprite;
    bool _flipX = false;
    bool _flipY = false;
    Vec2 _size{0};
};

}  // namespace engine
