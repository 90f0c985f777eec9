/*
 * Turns a spline's points into the rings of a closed shape, and keeps them until the points or the
 * offset change. Edits end in `MarkChanged`, which raises the version; setters given the value
 * already held skip it. When `Rings` finds that its cache belongs to another version, it resolves
 * the corners, flattens the curves into one outline, and has the polygon code make simple rings of
 * that and grow or shrink them by the offset. `ReadPoints` and `WritePoints` carry the points from
 * and to data.
 */
#include "engine/geometry/spline.h"

#include <fmt/core.h>

#include "engine/geometry/polygon.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

using Point = Spline::Point;

/// Appends a cubic curve without its last point, in pieces short enough to look and roll smooth.
void AppendCurve(Ring& ring, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    constexpr float tolerance = 0.008f;
    constexpr float mostPieces = 64;
    // Cut into n even steps, a cubic strays from its chords by at most 0.75 * bend / n², which is
    // solved here for n. A bend of 1 gives sqrt(93.75), so 10 pieces; beyond a bend of about 43.7
    // the cap wins over the tolerance.
    const float bend = std::max(Length(a - 2.f * b + c), Length(b - 2.f * c + d));
    // With both control points on its ends the curve is a line, yet its bend is not zero, so it
    // needs its own test.
    const bool straight = a == b && c == d;
    const int pieces =
        straight ? 1
                 : RoundToInt(std::clamp(std::ceil(std::sqrt(0.75f * bend / tolerance)), 1.f, mostPieces));
    ring.push_back(a);
    for (int i = 1; i < pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        const float s = 1 - t;
        ring.push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
}

/// Replaces each rounded corner by the two ends of its arc, and gives every point the tangents that count.
std::vector<Point> Resolved(const std::vector<Point>& points) {
    constexpr float arcHandle = 0.55f;
    std::vector<Point> resolved;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        if (point.mode == TangentMode::Continuous) {
            resolved.push_back(point);
        } else if (point.cornerRadius <= 0) {
            resolved.push_back({point.position});
        } else {
            // Leads from the corner to one end of its arc, towards a continuous neighbour's
            // control point, as the curve itself sets out that way. Stopping at half the side
            // keeps the cuts of two corners from overlapping: radius 3 on a side of 4 cuts 2.
            const auto cut = [&](const Point& neighbour, Vec3 tangent) {
                const Vec3 side = neighbour.position +
                                  (neighbour.mode == TangentMode::Continuous ? tangent : Vec3(0)) -
                                  point.position;
                return Normalized(side) * std::min(point.cornerRadius, Length(side) / 2);
            };
            const Point& previous = points[(i + points.size() - 1) % points.size()];
            const Point& next = points[(i + 1) % points.size()];
            const Vec3 before = cut(previous, previous.rightTangent);
            const Vec3 after = cut(next, next.leftTangent);
            // Only the tangents between the two ends are set, both pointing back at the corner; at
            // a right angle this comes close to a quarter circle.
            resolved.push_back({point.position + before, TangentMode::Continuous, {}, -before * arcHandle});
            resolved.push_back({point.position + after, TangentMode::Continuous, -after * arcHandle, {}});
        }
    }
    return resolved;
}

/// Tangents along the line between the neighbours, each a third as long as its own side so that no curve
/// overshoots.
void Smooth(Point& point, Vec3 previous, Vec3 next) {
    // From (0, 0) through (3, 0) to (3, 6) the direction is the diagonal (0.71, 0.71), with a left
    // tangent of length 1 and a right one of length 2.
    const Vec3 along = Normalized(Normalized(point.position - previous) + Normalized(next - point.position));
    point.mode = TangentMode::Continuous;
    point.leftTangent = -along * Distance(previous, point.position) / 3.f;
    point.rightTangent = along * Distance(point.position, next) / 3.f;
}

}  // namespace

void Spline::Describe(Type<Spline>& type) {
    type.Property<&Spline::WritePoints, &Spline::ReadPoints>("points");
    type.Property<&Spline::PointCount>("pointCount");
    type.Property<&Spline::ColliderOffset, &Spline::SetColliderOffset>("colliderOffset");
}

void Spline::SetPoint(int index, const Point& point) {
    if (std::exchange(_points.at(index), point) != point) {
        MarkChanged();
    }
}

void Spline::SetPosition(int index, Vec3 position) {
    if (std::exchange(_points.at(index).position, position) != position) {
        MarkChanged();
    }
}

void Spline::InsertPointAt(int index, Vec3 position) {
    if (index < 0 || index > PointCount()) {
        throw std::out_of_range(fmt::format("a spline of {} points has no place {}", PointCount(), index));
    }
    _points.insert(_points.begin() + index, Point{position});
    MarkChanged();
}

void Spline::RemovePointAt(int index) {
    // `GetPoint` throws on a bad index before anything is erased; the subtraction then gives the
    // same index back.
    _points.erase(_points.begin() + (&GetPoint(index) - _points.data()));
    MarkChanged();
}

void Spline::SetColliderOffset(float offset) {
    if (std::exchange(_colliderOffset, offset) != offset) {
        MarkChanged();
    }
}

const std::vector<Ring>& Spline::Rings() const {
    if (std::exchange(_ringsVersion, _version) != _version) {
        const std::vector<Point> points = Resolved(_points);
        Ring outline;
        // Each curve leaves out its last point because the next one begins with it, and the last
        // curve wraps round to the first point.
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& from = points[i];
            const Point& to = points[(i + 1) % points.size()];
            AppendCurve(outline, from.position, from.position + from.rightTangent,
                        to.position + to.leftTangent, to.position);
        }
        _rings = SimpleRings(outline);
        if (_colliderOffset != 0) {
            _rings = OffsetRings(_rings, _colliderOffset);
        }
    }
    return _rings;
}

Value Spline::WritePoints() const {
    Value::Array points;
    for (const Point& point : _points) {
        Value::Array written{point.position.x, point.position.y};
        if (point.mode == TangentMode::Continuous) {
            written.insert(written.end(), {point.rightTangent.x, point.rightTangent.y});
        } else if (point.cornerRadius > 0) {
            written.emplace_back(point.cornerRadius);
        }
        points.emplace_back(std::move(written));
    }
    return points;
}

void Spline::MarkChanged() {
    ++_version;
    transform->MarkChanged();
}

void Spline::ReadPoints(const Value& points) {
    const Value::Array& entries = points.AsArray();
    // Filled apart from `_points`, so an entry that is refused leaves the old shape in place.
    std::vector<Point> read;
    for (const Value& entry : entries) {
        if (!entry.IsArray() || entry.AsArray().size() < 2 || entry.AsArray().size() > 4) {
            throw entry.Unexpected("[x, y], [x, y, \"smooth\"], [x, y, radius] or [x, y, tx, ty]");
        }
        read.push_back({{entry.AsArray()[0].AsFloat(), entry.AsArray()[1].AsFloat(), 0}});
    }
    // A second pass, since smoothing needs the position of the following point too.
    for (size_t i = 0; i < read.size(); ++i) {
        const Value::Array& entry = entries[i].AsArray();
        if (entry.size() == 4) {
            const Vec3 tangent(entry[2].AsFloat(), entry[3].AsFloat(), 0);
            read[i] = {read[i].position, TangentMode::Continuous, -tangent, tangent};
        } else if (entry.size() == 3 && entry[2] == "smooth") {
            Smooth(read[i], read[(i + read.size() - 1) % read.size()].position,
                   read[(i + 1) % read.size()].position);
        } else if (entry.size() == 3) {
            read[i].cornerRadius = entry[2].AsFloat();
        }
    }
    _points = std::move(read);
    MarkChanged();
}

}  // namespace engine
