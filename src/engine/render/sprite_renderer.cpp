/*
 * Draws a sprite in its object's space, mirrored about the pivot and cropped to a mask where these
 * are set. Bounds and Draw both start from LocalRect and Flip, so they agree on the area covered.
 * Setters that affect that area report it through BoundsChanged, and Describe registers those same
 * setters.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {

void SpriteMask::Describe(Type<SpriteMask>& type) {
    REFLECT(type, size);
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Property<&SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite>("sprite");
    REFLECT(type, color);
    type.Property<&SpriteRenderer::FlipX, &SpriteRenderer::SetFlipX>("flipX");
    type.Property<&SpriteRenderer::FlipY, &SpriteRenderer::SetFlipY>("flipY");
    REFLECT(type, drawMode);
    type.Property<&SpriteRenderer::Size, &SpriteRenderer::SetSize>("size");
    REFLECT(type, additive, textureOffset, detail, mask);
    type.Property<&SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha>("alpha");
}

void SpriteRenderer::SetSprite(const Sprite& sprite) {
    _sprite = sprite;
    BoundsChanged();
}

void SpriteRenderer::SetFlipX(bool flip) {
    _flipX = flip;
    BoundsChanged();
}

void SpriteRenderer::SetFlipY(bool flip) {
    _flipY = flip;
    BoundsChanged();
}

void SpriteRenderer::SetSize(Vec2 size) {
    _size = size;
    BoundsChanged();
}

Rect SpriteRenderer::LocalRect() const {
    // Only a size of zero both ways falls back to the sprite's own. With a pivot of 0.25, a width
    // of 4 runs from -1 to 3.
    return _size == Vec2(0) ? _sprite.Bounds()
                            : Rect{-_sprite.Pivot() * _size, (1.f - _sprite.Pivot()) * _size};
}

Rect SpriteRenderer::Bounds() const {
    return (transform->Matrix() * Flip()).Bounds(LocalRect());
}

void SpriteRenderer::Draw(DrawList& list, const Camera&) {
    SpriteStyle style{color, drawMode, 1 / _sprite.PixelsPerUnit(), textureOffset};
    style.detail = detail;
    if (mask) {
        // Takes the mask's box into the sprite's space before the flip, where LocalRect lies. The
        // crop is the box's bounds there, so a turned mask shows more than its own shape.
        const Affine fromMask = (transform->DrawMatrix() * Flip()).Inverse() * mask->transform->DrawMatrix();
        style.crop = fromMask.Bounds(Rect::Around({0, 0}, mask->size));
    }
    list.transform = list.transform * Flip();
    list.additive = additive;
    list.AddSprite(_sprite, LocalRect(), style);
}

}  // namespace engine
