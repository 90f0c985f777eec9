/*
 * Arranges text in pixels and shows it in world units, with the same conversion applied in Bounds
 * and in Draw.
 */
#include "engine/text/world_text.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
constexpr float pixelsPerUnit = Sprite::defaultPixelsPerUnit;
const Affine pixelsToUnits{{1 / pixelsPerUnit, 0}, {0, 1 / pixelsPerUnit}, {0, 0}};
}  // namespace

void WorldText::Describe(Type<WorldText>& type) {
    type.Base<Renderer>();
    DescribeText(type);
    REFLECT(type, color, size);
}

Rect WorldText::Box() const {
    return Rect::Around({0, 0}, size * pixelsPerUnit);
}

Rect WorldText::Bounds() const {
    const Rect box = Box();
    // The lines are measured from the box's bottom left, hence `box.min` is added below. The
    // margin makes room for the outline and for a shadow in whichever direction.
    const Rect lines = ArrangedIn(box.Size()).Bounds().Grown(outlineWidth + Length(shadowOffset));
    return (transform->Matrix() * pixelsToUnits).Bounds({box.min + lines.min, box.min + lines.max});
}

void WorldText::Draw(DrawList& list, const Camera&) {
    list.transform = list.transform * pixelsToUnits;
    Paint(list, Box(), color, false);
}

}  // namespace engine
