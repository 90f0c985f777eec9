/*
 * Turns the settings of each collider kind into a Figure. Boxes, polygons and splines add rings,
 * circles and capsules set a segment with a radius around it, and edges set a line. The map that
 * Trace is given carries the scale, which the round shapes read from the lengths of its axes.
 */
#include "engine/physics/colliders.h"

#include <array>

#include "engine/geometry/polygon.h"
#include "engine/geometry/spline.h"
#include "engine/physics/simulation/figure.h"
#include "engine/reflection/reflect.h"

namespace engine {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Property<&BoxCollider::Size, &BoxCollider::SetSize>("size");
}

void BoxCollider::Trace(Figure& figure, const Affine& map) const {
    // A size of (-2, 4) gives the half size (1, 2). Without abs, one negative side would make the
    // ring run clockwise instead of counter-clockwise.
    const Vec2 half = glm::abs(_size) / 2.f;
    figure.AddRing(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)}, map);
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>();
    type.Property<&CircleCollider::Radius, &CircleCollider::SetRadius>("radius");
}

void CircleCollider::Trace(Figure& figure, const Affine& map) const {
    // Both ends of the segment coincide, which leaves a circle. A radius of 0.5 under a scale of
    // (2, 3) becomes 1.5.
    figure.SetRound({map.origin, map.origin}, _radius * std::max(Length(map.x), Length(map.y)));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Property<&CapsuleCollider::Size, &CapsuleCollider::SetSize>("size");
}

void CapsuleCollider::Trace(Figure& figure, const Affine& map) const {
    const Vec2 half = _size * Vec2(Length(map.x), Length(map.y)) / 2.f;
    // Runs from the middle to the center of one end's half circle. Size (1, 2) unscaled has halves
    // 0.5 and 1, so it reaches 0.5 along y with radius 0.5, 2 in height overall. The longer side
    // is chosen after scaling, so an uneven scale can lay the capsule down.
    const Vec2 reach = Normalized(half.x > half.y ? map.x : map.y) * std::abs(half.x - half.y);
    figure.SetRound({map.origin - reach, map.origin + reach}, std::min(half.x, half.y));
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Base<Collider>();
    type.Property<&PolygonCollider::Points, &PolygonCollider::SetPoints>("points");
}

void PolygonCollider::Trace(Figure& figure, const Affine& map) const {
    for (const Ring& ring : SimpleRings(_points)) {
        figure.AddRing(ring, map);
    }
}

void EdgeCollider::Describe(Type<EdgeCollider>& type) {
    type.Base<Collider>();
    type.Property<&EdgeCollider::Points, &EdgeCollider::SetPoints>("points");
}

void EdgeCollider::Trace(Figure& figure, const Affine& map) const {
    figure.SetLine(_points, map);
}

void SplineCollider::Trace(Figure& figure, const Affine& map) const {
    // Without a Spline the figure stays empty, and the collider then answers queries as one
    // without a shape.
    if (const Spline* spline = GetComponent<Spline>()) {
        for (const Ring& ring : spline->Rings()) {
            figure.AddRing(ring, map);
        }
    }
}

uint32_t SplineCollider::ShapeVersion() const {
    const Spline* spline = GetComponent<Spline>();
    return spline ? spline->Version() : 0;
}

}  // namespace engine
