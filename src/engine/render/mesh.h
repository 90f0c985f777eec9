#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

/// How a line is drawn.
struct Stroke {
    float width = 1;
    Color color;
    std::optional<Color> endColor;  ///< The colour changes to this along the line.
    bool closed = false;
    bool roundEnds = true;  ///< Otherwise it is cut off square at its end points.
    float softness = 0;     ///< The share of the width that fades out towards the edges.
};

/// Triangles that can be kept from frame to frame, and stay smooth-edged at any zoom. They come in sections,
/// of which only the visible ones are drawn.
class Mesh {
public:
    struct Vertex {
        Vec2 position{0};
        Pixel color;     ///< Premultiplied.
        Vec2 uv{0};      ///< 0..1 from the bottom left of the sprite, if it is drawn with one.
        Vec2 fringe{0};  ///< A further offset, counted in screen pixels.
    };

    struct Section {
        Rect bounds = Rect::Empty();
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    /// Keeps its memory.
    void Clear();
    void BeginSection();
    /// Returns its index within the section.
    int AddVertex(Vec2 position, Color color, Vec2 uv = {0, 0}, Vec2 fringe = {0, 0});
    void AddTriangle(int a, int b, int c);
    void AddQuad(int a, int b, int c, int d);

    void AddStroke(std::span<const Vec2> points, const Stroke& stroke);
    /// Fills simple rings, as `SimpleRings` gives them.
    void AddFill(std::span<const std::vector<Vec2>> rings, Color color);
    /// Fades out over one pixel to the right of a ring's direction: outwards, if it is counter-clockwise.
    void AddFringe(std::span<const Vec2> ring, Color color);

    std::span<const Section> Sections() const { return _sections; }
    std::span<const Vertex> Vertices(const Section& section) const {
        return std::span(_vertices).subspan(section.firstVertex, section.vertexCount);
    }
    std::span<const int> Indices(const Section& section) const {
        return std::span(_indices).subspan(section.firstIndex, section.indexCount);
    }

private:
    /// A cut across a stroke: its edges lie at `left` and `right` times the half width from the centre.
    struct Rib {
        Vec2 center, left, right;
        Color color;
    };

    void AddRib(const Rib& rib, const Stroke& stroke);
    void AddCap(Vec2 center, Vec2 direction, bool isEnd, Color color, const Stroke& stroke);
    void AddJoint(Vec2 center, Vec2 from, Vec2 to, Color color, const Stroke& stroke);

    std::vector<Vec2> _path;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Section> _sections;
};

/// Where a line that turns from one unit direction to another has its left edge, for a half width of one.
Vec2 Mitre(Vec2 from, Vec2 to);

}  // namespace engine
