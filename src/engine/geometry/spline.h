#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

enum class TangentMode { Straight, Continuous };
REFLECT_ENUM(TangentMode, Straight, Continuous)

/// A closed outline through points in its object's space, which a SplineRenderer draws and a SplineCollider
/// makes solid. Between two points it is a cubic Bézier curve; a continuous point's tangents lead from it to
/// its control points.
///
/// Data writes a point as [x, y] for a corner, [x, y, "smooth"] for a curve through it, [x, y, r] for a
/// corner that is rounded off with radius r, or [x, y, tx, ty] for a curve whose outgoing tangent is (tx,
/// ty).
class Spline : public Component {
public:
    struct Point {
        Vec3 position{0};
        TangentMode mode = TangentMode::Straight;
        Vec3 leftTangent{0};
        Vec3 rightTangent{0};
        float cornerRadius = 0;  ///< Rounds off a straight corner, as far as its two sides allow.

        bool operator==(const Point&) const = default;
    };

    static void Describe(Type<Spline>& type);

    int PointCount() const { return static_cast<int>(_points.size()); }
    /// These throw where the index is out of range.
    const Point& GetPoint(int index) const { return _points.at(index); }
    void SetPoint(int index, const Point& point);
    Vec3 GetPosition(int index) const { return GetPoint(index).position; }
    void SetPosition(int index, Vec3 position);
    void InsertPointAt(int index, Vec3 position);
    void RemovePointAt(int index);

    /// How far the solid and drawn shape reaches beyond the outline.
    float ColliderOffset() const { return _colliderOffset; }
    void SetColliderOffset(float offset);

    /// The shape as simple rings, grown by the collider offset: outer ones counter-clockwise, holes
    /// clockwise. An outline that crosses itself gives several, and one without an area gives none.
    const std::vector<std::vector<Vec2>>& Rings() const;
    /// Changes whenever the shape does.
    uint32_t Version() const { return _version; }

private:
    void MarkChanged();
    Value WritePoints() const;
    void ReadPoints(const Value& points);

    std::vector<Point> _points;
    float _colliderOffset = 0;
    uint32_t _version = 1;
    mutable uint32_t _ringsVersion = 0;
    mutable std::vector<std::vector<Vec2>> _rings;
};

}  // namespace engine
