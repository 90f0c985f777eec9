#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// Draws nothing, but cuts a hole in all that is drawn after it, up to the next cutter that `ends`. The hole
/// is the points of its object's Spline, if there is one, and `outline`; each must be convex. An ending
/// cutter needs the same shapes as its partner, so that the two come into view together.
class ShapeCutter : public Renderer {
public:
    bool ends = false;
    std::vector<Vec2> outline;

    static void Describe(Type<ShapeCutter>& type);
    Rect Bounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

private:
    /// The Spline's points, in a buffer that is kept from frame to frame.
    std::span<const Vec2> SplinePoints();

    std::vector<Vec2> _splinePoints;
};

}  // namespace engine
