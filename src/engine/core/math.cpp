/*
 * Implements the rounding, comparison, angle and plane-mapping helpers. Angles pass through
 * NormalizeAngle, and Direction builds on it to give exact axes at quarter turns, which Rotate and
 * Affine::From inherit.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float shortestLength = 1e-5f;

template <class V>
V StepTowards(V from, V to, float maxStep) {
    const float distance = glm::length(to - from);
    // The test for 0 matters when maxStep is negative: the second test then fails, and the
    // division below would be 0 / 0.
    if (distance == 0 || distance <= maxStep) {
        return to;
    }
    return from + (to - from) / distance * maxStep;
}

template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > shortestLength ? v / length : V(0);
}

}  // namespace

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN and values beyond int must be dealt with before the cast, which is undefined for them.
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::isnan(value)
               ? 0
               : static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tiny floor lets 0 equal 0, where the relative margin is 0 and the strict comparison
    // would fail.
    return std::abs(a - b) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

bool Approximately(Vec2 a, Vec2 b) {
    return Distance(a, b) < shortestLength;
}

bool Approximately(Vec3 a, Vec3 b) {
    return Distance(a, b) < shortestLength;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

float NormalizeAngle(float degrees) {
    if (degrees > 0 && degrees < 360) {
        return degrees;
    }
    // fmod keeps the sign of its input: -450 leaves -90, which becomes 270.
    const float turn = std::fmod(degrees, 360.f);
    const float positive = turn < 0 ? turn + 360 : turn;
    // A tiny negative angle rounds up to 360, and -0 would be shown with its sign.
    return positive > 0 && positive < 360 ? positive : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = NormalizeAngle(to - from);
    // From 10 to 350 the difference of 340 becomes -20; exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

Vec2 Direction(float degrees) {
    const float angle = NormalizeAngle(degrees);
    // Sine and cosine of a rounded pi leave small residues at quarter turns, so these are answered
    // directly.
    if (angle == 0 || angle == 180) {
        return {angle == 0 ? 1 : -1, 0};
    }
    if (angle == 90 || angle == 270) {
        return {0, angle == 90 ? 1 : -1};
    }
    return {std::cos(Radians(angle)), std::sin(Radians(angle))};
}

float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

float SignedAngle(Vec2 from, Vec2 to) {
    // Dot and cross carry the same factor of both lengths, which atan2 cancels, so neither vector
    // needs normalizing.
    return Length(from) * Length(to) < 1e-15f ? 0 : AngleOf({Dot(from, to), Cross(from, to)});
}

Vec2 Rotate(Vec2 v, float degrees) {
    const Vec2 right = Direction(degrees);
    // Rebuilds v on the turned axes: (2, 1) by 90 degrees is (0, 1) * 2 + (-1, 0) * 1 = (-1, 2).
    return right * v.x + Perpendicular(right) * v.y;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = Direction(degrees);
    return {right * scale.x, Perpendicular(right) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute axes add up to the full extent whatever the signs: a 4 by 2 box turned by 90
    // degrees becomes 2 by 4.
    return Rect::Around(Point(rect.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

Affine Affine::Inverse() const {
    const float determinant = Cross(x, y);
    if (std::abs(determinant) < 1e-20f) {
        return {Vec2(0), Vec2(0), Vec2(0)};
    }
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Chosen so that the inverse sends the old origin to zero; Vector leaves out the origin, which
    // is not set yet.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace engine
