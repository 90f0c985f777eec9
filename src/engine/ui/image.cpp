#include "engine/ui/image.h"

#include "engine/reflection/reflect.h"
#include "engine/render/draw_list.h"

namespace engine {

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    REFLECT(type, sprite, preserveAspect, borderScale, fillMethod, fillAmount, alphaHitThreshold,
            SetNativeSize);
}

void Image::Draw(DrawList& list, const Rect& rect, Color tint) {
    if (fillAmount <= 0) {
        return;
    }
    const Rect area = PictureRect(rect);
    if (fillAmount < 1 && fillMethod == FillMethod::Radial) {
        DrawSector(list, area, tint);
        return;
    }
    Rect shown = area;
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    shown.max[axis] = Lerp(area.min[axis], area.max[axis], fillAmount);
    if (!sprite) {
        list.AddRect(shown, tint);
        return;
    }
    SpriteStyle style;
    style.color = tint;
    style.mode = IsSliced() ? DrawMode::Sliced : DrawMode::Simple;
    style.pixelSize = borderScale;
    if (fillAmount < 1) {
        style.crop = shown;
    }
    list.AddSprite(sprite, area, style);
}

bool Image::HitTest(Vec2 local) const {
    return alphaHitThreshold <= 0 || !sprite || sprite.AlphaAt(PicturePoint(local)) >= alphaHitThreshold;
}

float Image::PreferredSize(int axis) {
    return sprite && !IsSliced() ? sprite.PixelSize()[axis] : -1;
}

bool Image::IsSliced() const {
    return sprite && !preserveAspect && sprite.GetBorder() != Border();
}

void Image::SetNativeSize() {
    if (sprite) {
        GetRectTransform().SetSize(sprite.PixelSize());
    }
}

Vec2 Image::PicturePoint(Vec2 local) const {
    const Rect area = PictureRect(GetRectTransform().LocalRect());
    const Vec2 size = glm::max(area.Size(), Vec2(0.001f));
    const Vec2 point = local - area.min;
    if (!IsSliced()) {
        return point / size;
    }
    const Border border = sprite.GetBorder();
    const Vec2 low = Vec2(border.left, border.bottom) * borderScale;
    const Vec2 high = Vec2(border.right, border.top) * borderScale;
    const Vec2 picture = sprite.PixelSize() * borderScale;
    const Vec2 middle = glm::max(size - low - high, Vec2(0.001f));
    const Vec2 crossed = glm::clamp((point - low) / middle, 0.f, 1.f);
    return (point - crossed * (size - picture)) / picture;
}

Rect Image::PictureRect(const Rect& rect) const {
    if (!preserveAspect || !sprite) {
        return rect;
    }
    const Vec2 room = rect.Size() / sprite.PixelSize();
    return Rect::Around(rect.Center(), sprite.PixelSize() * std::min(room.x, room.y));
}

void Image::DrawSector(DrawList& list, const Rect& rect, Color tint) const {
    constexpr float wedge = 45;  // Every corner of the rectangle is then the corner of a wedge.
    constexpr int triangle[] = {0, 1, 2};
    const auto corner = [&](Vec2 uv) { return DrawList::Corner{rect.min + rect.Size() * uv, tint, uv}; };
    const auto onEdge = [&](float turned) {
        const Vec2 way = Direction(90 - turned);
        return corner(way / std::max(std::abs(way.x), std::abs(way.y)) / 2.f + 0.5f);
    };
    const float end = fillAmount * 360;
    for (float turned = 0; turned < end; turned += wedge) {
        const std::array corners{corner(Vec2(0.5f)), onEdge(turned), onEdge(std::min(turned + wedge, end))};
        list.AddTriangles(corners, triangle, sprite);
    }
}

}  // namespace engine
