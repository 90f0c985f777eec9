#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Angles are degrees, counter-clockwise; y points up.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;  ///< Converts to Vec2 by dropping z; `Vec3(v, z)` goes the other way.
using Vec2Int = glm::ivec2;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}
constexpr float Sign(float value) {
    return static_cast<float>((value > 0) - (value < 0));
}

/// Ties go to the even neighbour; values outside the range of int saturate.
int RoundToInt(double value);

/// Equal but for rounding: within a millionth of the larger magnitude.
bool Approximately(float a, float b);
/// Closer than 0.00001.
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Steps at most `maxStep`, and lands exactly on the target.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float SquaredLength(Vec2 v) {
    return Dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
/// Turned a quarter to the left.
inline Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}
inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// The zero vector where the length is 0.00001 or less.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// Into [0, 360).
float NormalizeAngle(float degrees);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// The unit vector at this angle from +x; exact at the quarter turns.
Vec2 Direction(float degrees);
float AngleOf(Vec2 direction);
/// The turn from one direction to another, in [-180, 180]; 0 where either has no length.
float SignedAngle(Vec2 from, Vec2 to);
Vec2 Rotate(Vec2 v, float degrees);

/// An axis-aligned box.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    /// Holds nothing, and becomes the first point that it is made to include.
    static Rect Empty() { return {Vec2(infinity), Vec2(-infinity)}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    /// The least move that brings it within the room along each axis. Along one where it is the larger, the
    /// side that stands out meets the room's, and where both do, the low side.
    Vec2 ShiftInto(const Rect& room) const {
        Vec2 shift(0);
        for (const int axis : {0, 1}) {
            if (min[axis] < room.min[axis]) {
                shift[axis] = room.min[axis] - min[axis];
            } else if (max[axis] > room.max[axis]) {
                shift[axis] = room.max[axis] - max[axis];
            }
        }
        return shift;
    }
    void Include(Vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane: `origin + x * p.x + y * p.y`.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Rect Bounds(const Rect& rect) const;
    bool IsMirrored() const { return Cross(x, y) < 0; }
    /// A map that flattens the plane has no inverse; the result then sends every point to the origin.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
