#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A closed outline; its last point joins its first.
using Ring = std::vector<Vec2>;
using Triangle = std::array<Vec2, 3>;

/// Positive for a counter-clockwise ring.
float SignedArea(std::span<const Vec2> ring);
Rect BoundsOf(std::span<const Vec2> points);
bool Contains(std::span<const Vec2> ring, Vec2 point);

/// What any outline encloses, as rings that do not cross, repeat a point or run straight through one: outer
/// rings counter-clockwise, holes clockwise. An outline without area, or with a point that is not finite or
/// lies absurdly far out, gives none.
std::vector<Ring> SimpleRings(std::span<const Vec2> outline);
/// Simple rings grown (or shrunk, by a negative distance), with round corners.
std::vector<Ring> OffsetRings(std::span<const Ring> rings, float distance);
/// What two sets of simple rings both cover.
std::vector<Ring> IntersectRings(std::span<const Ring> a, std::span<const Ring> b);
/// Counter-clockwise triangles that cover simple rings to within 0.001, holes left open.
std::vector<Triangle> Triangulate(std::span<const Ring> rings);

}  // namespace engine
