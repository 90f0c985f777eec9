#include "engine/render/sprite_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {

void SpriteMask::Describe(Type<SpriteMask>& type) {
    REFLECT(type, size);
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>();
    REFLECT(type, sprite, color, flipX, flipY, drawMode, size, additive, textureOffset, detail, mask);
    type.Property<&SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha>("alpha");
}

Rect SpriteRenderer::LocalRect() const {
    return size == Vec2(0) ? sprite.Bounds() : Rect{-sprite.Pivot() * size, (1.f - sprite.Pivot()) * size};
}

Rect SpriteRenderer::Bounds() const {
    return (transform->Matrix() * Flip()).Bounds(LocalRect());
}

void SpriteRenderer::Draw(DrawList& list, const Camera&) {
    SpriteStyle style{color, drawMode, 1 / sprite.PixelsPerUnit(), textureOffset};
    style.detail = detail;
    if (mask) {
        const Affine fromMask = (transform->DrawMatrix() * Flip()).Inverse() * mask->transform->DrawMatrix();
        style.crop = fromMask.Bounds(Rect::Around({0, 0}, mask->size));
    }
    list.transform = list.transform * Flip();
    list.additive = additive;
    list.AddSprite(sprite, LocalRect(), style);
}

}  // namespace engine
