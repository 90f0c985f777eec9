#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Which part of an image shows while its fill is below 1: from the left, from the bottom, or clockwise from
/// the top.
enum class FillMethod { Horizontal, Vertical, Radial };
REFLECT_ENUM(FillMethod, Horizontal, Vertical, Radial)

/// A picture, or without one a plain rectangle. A picture that has borders is nine-sliced.
class Image : public Graphic, public ILayoutElement {
public:
    Sprite sprite;
    bool preserveAspect = false;  ///< Fits the whole picture, unsliced, into the rectangle.
    float borderScale = 1;        ///< The size at which a sliced picture's borders are drawn.
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    float alphaHitThreshold = 0;  ///< Pointers pass through pixels that are less opaque.

    static void Describe(Type<Image>& type);
    void Draw(DrawList& list, const Rect& rect, Color tint) override;
    bool HitTest(Vec2 local) const override;
    /// The picture's own size, unless it is sliced.
    float PreferredSize(int axis) override;

    bool IsSliced() const;
    void SetNativeSize();
    /// Where a local point lies in the picture, as 0..1 from its bottom left.
    Vec2 PicturePoint(Vec2 local) const;

private:
    Rect PictureRect(const Rect& rect) const;
    void DrawSector(DrawList& list, const Rect& rect, Color tint) const;
};

}  // namespace engine
