/*
 * Builds a block's shadow as a four-cornered shape and writes it into two splines, whose cutters
 * open and close a hole in the drawing order. ChangeDir finds the block's corners, picks the
 * diagonal that the light sees as its outline, and stretches it along the light. It does nothing
 * without a block, and needs a ShapeCutter beside each spline.
 */
#include "game/devices/weather/shape_mask.h"

#include "engine/geometry/spline.h"
#include "engine/physics/colliders.h"
#include "engine/render/shape_cutter.h"
#include "game/core/vornic_expansion.h"

namespace {

constexpr float pointSpacing = 0.5f;
/// A corner that moves less is left alone, which spares rebuilding the trigger in every frame.
constexpr float slack = 0.002f;

void Sort(const Spline& shape, const std::string& layer, int order) {
    ShapeCutter& cutter = *shape.GetComponent<ShapeCutter>();
    cutter.sortingLayer = SortingLayer(layer);
    cutter.sortingOrder = order;
}

}  // namespace

void ShapeMask::Describe(Type<ShapeMask>& type) {
    REFLECT(type, block, _shapeController, _shapeController2, maskStartName, maskStart, maskEndName, maskEnd,
            point0, point1, point2, point3, ChangeDir);
}

void ShapeMask::Awake() {
    if (!block) {
        block = transform->Parent();
    }
    Sort(*_shapeController, maskStartName, maskStart);
    Sort(*_shapeController2, maskEndName, maskEnd);
}

Transform& ShapeMask::ShapeTransform() const {
    return *_shapeController->transform;
}

// A corner's own transform comes first, then the box collider, then a unit square in the block's
// space. For a box of 4 by 2 without offset, the side {-1, 1} gives the local corner (-2, 1).
std::array<Vec2, 4> ShapeMask::BlockCorners() const {
    const auto* box = block->GetComponentInChildren<BoxCollider>();
    const auto corner = [&](const Ref<Transform>& point, Vec2 side) -> Vec2 {
        if (point) {
            return point->Position();
        }
        return box ? box->transform->TransformPoint(box->Offset() + box->Size() * side / 2.f)
                   : block->TransformPoint(side / 2.f);
    };
    return {corner(point0, {-1, 1}), corner(point1, {1, 1}), corner(point2, {-1, -1}),
            corner(point3, {1, -1})};
}

void ShapeMask::ChangeDir(Vec2 sourceDir, float maskHeight) {
    if (!block) {
        return;
    }
    const Vec2 direction = sourceDir == Vec2(0) ? Vec2(1, 0) : Normalized(sourceDir);
    std::array<Vec2, 4> corners = BlockCorners();
    // Corners 0 and 3 are opposite, so this is the block's centre. The move comes before the
    // conversion below, whose result depends on where the shape stands.
    transform->SetPosition((corners[0] + corners[3]) / 2.f);
    for (Vec2& corner : corners) {
        corner = ShapeTransform().InverseTransformPoint(corner);
    }

    // The silhouette is one of the block's diagonals, and opposite corners' numbers add up to 3.
    const int first = (Cross(direction, block->Up()) > 0 ? 0 : 2) + (Dot(direction, block->Up()) > 0 ? 0 : 1);
    // For an upright block and light along (0, -1), neither the cross nor the dot product is
    // positive, so first is 2 + 1 = 3: a is the bottom right corner and b the top left.
    const Vec2 a = corners[first];
    const Vec2 b = corners[3 - first];
    // A mirrored or turned parent must not turn the shadow.
    const Vec2 reach = Normalized(ShapeTransform().Matrix().Inverse().Vector(direction)) * maskHeight;
    // The order runs round the shadow, so that its edges do not cross. The far side lies
    // maskHeight away in the shape's own units.
    _pointPosArr = {a, b, b + reach, a + reach};
    Shape(*_shapeController, corners);
    // The second spline gets the same local numbers, so it must share the first one's space for
    // the hole to match.
    Shape(*_shapeController2, corners);
}

// Points are handled in order, so a spline that starts empty gets its four one after another, and
// later calls only move them. The cutter's outline takes the corners as 0, 1, 3, 2, which runs
// round the block.
void ShapeMask::Shape(Spline& shape, const std::array<Vec2, 4>& blockCorners) const {
    for (int index = 0; const Vec2& point : _pointPosArr) {
        if (index >= shape.PointCount()) {
            VornicExpansion::SafeSequentialInsertPointIntoSpline(shape, index, Vec3(point, 0), pointSpacing);
        }
        if (Distance(Vec2(shape.GetPosition(index)), point) > slack) {
            VornicExpansion::SafeSequentialSetPoint(shape, index, point);
        }
        ++index;
    }
    // The shadow starts at a diagonal, which would otherwise show across the block's face.
    shape.GetComponent<ShapeCutter>()->outline = {blockCorners[0], blockCorners[1], blockCorners[3],
                                                  blockCorners[2]};
}
