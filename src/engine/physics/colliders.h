#pragma once

#include <vector>

#include "engine/physics/collider.h"

/// The shapes of colliders. Sizes and points are in the object's own space.
namespace engine {

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { Change(_size, size); }

private:
    void Trace(Figure& figure, const Affine& map) const override;

    Vec2 _size{1};
};

/// Stays round under an uneven scale, of which it takes the larger.
class CircleCollider final : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

private:
    void Trace(Figure& figure, const Affine& map) const override;

    float _radius = 0.5f;
};

/// A box whose two shorter sides are half circles; with equal sides, a circle.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { Change(_size, size); }

private:
    void Trace(Figure& figure, const Affine& map) const override;

    Vec2 _size{1, 2};
};

/// What an outline encloses. It may be concave, cross itself, and run either way round.
class PolygonCollider final : public Collider {
public:
    static void Describe(Type<PolygonCollider>& type);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(const std::vector<Vec2>& points) { Change(_points, points); }

private:
    void Trace(Figure& figure, const Affine& map) const override;

    std::vector<Vec2> _points;
};

/// A line through points, solid from both sides and without an inside. Repeat the first point to close it.
class EdgeCollider final : public Collider {
public:
    static void Describe(Type<EdgeCollider>& type);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(const std::vector<Vec2>& points) { Change(_points, points); }

private:
    void Trace(Figure& figure, const Affine& map) const override;

    std::vector<Vec2> _points{{-0.5f, 0}, {0.5f, 0}};
};

/// The shape of the Spline on its object, whose changes it follows.
class SplineCollider final : public Collider {
private:
    void Trace(Figure& figure, const Affine& map) const override;
    uint32_t ShapeVersion() const override;
};

}  // namespace engine
