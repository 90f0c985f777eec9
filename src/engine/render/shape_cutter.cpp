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

std::vector<Vec2> ShapeCutter::SplinePoints() const {
    std::vector<Vec2> points;
    if (const Spline* spline = GetComponent<Spline>()) {
        for (int index = 0; index < spline->PointCount(); ++index) {
            points.emplace_back(spline->GetPosition(index));
        }
    }
    return points;
}

Rect ShapeCutter::Bounds() const {
    std::vector<Vec2> points = SplinePoints();
    points.insert(points.end(), outline.begin(), outline.end());
    return points.empty() ? Rect::Empty() : transform->Matrix().Bounds(BoundsOf(points));
}

void ShapeCutter::Draw(DrawList& list, const Camera&) {
    if (ends) {
        list.ClearHoles();
    } else {
        list.AddHole(SplinePoints());
        list.AddHole(outline);
    }
}

}  // namespace engine
