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
    /// What the kept meshes were made for. Whatever else changes, they still draw the same.
    struct Look {
        bool loop = false;
        float width = 0;
        Color startColor;
        Color endColor;
        bool roundEnds = false;
        float dashLength = 0;
        float glow = 0;
        float pixelScale = 0;

        bool operator==(const Look&) const = default;
    };
    /// One stroke of one piece of the line, as it was last made.
    struct Kept {
        Mesh mesh;
        std::optional<Color> tint;
        bool isMade = false;
    };

    void DrawDashes(DrawList& list);
    /// The pieces are counted along the line: the whole of it, or each dash.
    void DrawPiece(DrawList& list, size_t index, std::span<const Vec2> piece, Color from, Color to);

    std::vector<Vec2> _path;  ///< In the world, as it is being drawn.
    // A line that stays as it was, such as a link between devices or a beam that meets nothing new, is drawn
    // again from the meshes of the frame before.
    Look _look;
    std::vector<Vec2> _lookPath;
    std::vector<Kept> _kept;
};

}  // namespace engine
