#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a smooth line through points. Its lengths are in world units, whatever the object's scale.
class LineRenderer : public Renderer {
public:
    std::vector<Vec2> points;
    bool useWorldSpace = true;
    bool loop = false;
    float width = 0.1f;
    Color startColor;
    Color endColor;
    bool roundEnds = true;
    float dashLength = 0;  ///< Of each dash and each gap; zero draws it unbroken.
    float glow = 0;  ///< Above zero it shines like a laser: a white core, and a halo that reaches this far.
    bool additive = false;

    static void Describe(Type<LineRenderer>& type);
    Rect Bounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

    Color GetColor() const { return startColor; }
    /// Of both ends.
    void SetColor(Color color) { startColor = endColor = color; }

private:
    void DrawDashes(DrawList& list) const;
    void DrawPiece(DrawList& list, std::span<const Vec2> piece, Color from, Color to) const;

    std::vector<Vec2> _path;  ///< In the world, as it is being drawn.
};

}  // namespace engine
