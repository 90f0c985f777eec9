/*
 * Cuts holes by where it stands in the drawing order: a starting cutter hands its shapes to the
 * draw list, and an ending one clears them. Bounds covers the same points, so that view culling
 * applies to cutters too.
 */
#include "engine/render/shape_cutter.h"

#include "engine/geometry/polygon.h"
#include "engine/geometry/spline.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

void ShapeCutter::Describe(Type<ShapeCutter>& type) {
    type.Base<Renderer>();
    REFLECT(type, ends, outline);
}

// The span looks into _splinePoints, so the next call overwrites it; it is empty without a Spline.
std::span<const Vec2> ShapeCutter::SplinePoints() {
    _splinePoints.clear();
    if (const Spline* spline = GetComponent<Spline>()) {
        for (int index = 0; index < spline->PointCount(); ++index) {
            _splinePoints.emplace_back(spline->GetPosition(index));
        }
    }
    return _splinePoints;
}

Rect ShapeCutter::Bounds() const {
    // Asked of every renderer in every frame, so it reads the points where they are.
    Rect bounds = BoundsOf(outline);
    if (const Spline* spline = GetComponent<Spline>()) {
        for (int index = 0; index < spline->PointCount(); ++index) {
            bounds.Include(Vec2(spline->GetPosition(index)));
        }
    }
    return bounds == Rect::Empty() ? bounds : transform->Matrix().Bounds(bounds);
}

void ShapeCutter::Draw(DrawList& list, const Camera&) {
    if (ends) {
        list.ClearHoles();
    } else {
        // Two separate holes, given in local space, to which the list's transform is already set.
        list.AddHole(SplinePoints());
        list.AddHole(outline);
    }
}

}  // namespace engine
