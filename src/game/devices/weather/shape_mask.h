#pragma once

#include <array>

#include "game/core/prelude.h"

namespace engine {
class Spline;
}

/// The shadow that a block casts in some direction: a trigger, and a hole in whatever is drawn between two
/// places of the drawing order.
class ShapeMask : public Component {
public:
    Ref<Transform> block;           ///< Left empty, it is the parent.
    Ref<Spline> _shapeController;   ///< Carries the trigger, and the cutter that opens the hole.
    Ref<Spline> _shapeController2;  ///< Carries the cutter that closes it.
    std::string maskStartName = "Water";
    int maskStart = 0;
    std::string maskEndName = "Water";
    int maskEnd = 0;
    /// The block's corners: top left, top right, bottom left, bottom right. One that is left empty is that of
    /// the block's box collider, so that the shadow follows its size.
    Ref<Transform> point0, point1, point2, point3;

    static void Describe(Type<ShapeMask>& type);
    void Awake() override;

    Transform& CatchTransform() const { return *transform; }
    Transform& ShapeTransform() const;
    /// Rebuilds the shadow. A zero direction counts as +x.
    void ChangeDir(Vec2 sourceDir, float maskHeight);

private:
    std::array<Vec2, 4> BlockCorners() const;
    void Shape(Spline& shape, const std::array<Vec2, 4>& blockCorners) const;

    std::array<Vec2, 4> _pointPosArr{};  ///< The shadow's corners, in the first shape's space.
};
