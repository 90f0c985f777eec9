#pragma once

#include <memory_resource>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

/// How a sprite fills a rectangle: stretched; stretched between its borders; repeated between its borders.
enum class DrawMode { Simple, Sliced, Tiled };
REFLECT_ENUM(DrawMode, Simple, Sliced, Tiled)

struct SpriteStyle {
    Color color;
    DrawMode mode = DrawMode::Simple;
    float pixelSize = 1;       ///< The local length of one of the sprite's pixels, for borders and tiles.
    Vec2 offset{0};            ///< Scrolls the picture, which wraps round; 1 is its whole size.
    std::optional<Rect> crop;  ///< Only what lies within this local rectangle is drawn.
    float detail = 1;  ///< Below 1 it is rasterised more coarsely than it is drawn: for large, soft pictures.
};

/// What is to be drawn, in order, gathered into as few batches as it allows. It needs no display.
/// Shapes are given in local coordinates, y up, which `transform` takes to pixels from the bottom left.
class DrawList {
public:
    /// A corner of a triangle.
    struct Corner {
        Vec2 position{0};
        Color color;
        Vec2 uv{0};  ///< 0..1 from the bottom left of the sprite.
    };

    /// As the graphics side takes it: from the top left, and premultiplied.
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    struct Batch {
        Texture texture;
        Rect clip;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;  ///< The indices count from the batch's first vertex.
    };

    Affine transform;
    bool additive = false;  ///< What follows adds light rather than covering. It costs no batch.

    /// Starts afresh for a target of this many pixels, keeping its memory.
    void Reset(Vec2Int targetSize);
    Vec2Int TargetSize() const { return _targetSize; }
    /// How many pixels a local length of one covers.
    float PixelScale() const;
    /// The local bounds of what can be seen.
    Rect VisibleArea() const;

    /// Narrows drawing to the bounds of a local rectangle, until the matching `PopClip`.
    void PushClip(const Rect& rect);
    void PopClip();
    /// Until `ClearHoles`, nothing is drawn within this convex local outline.
    void AddHole(std::span<const Vec2> outline);
    void ClearHoles() { _holes.clear(); }

    /// A plain rectangle with hard edges.
    void AddRect(const Rect& rect, Color color);
    void AddSprite(const Sprite& sprite, const Rect& rect, const SpriteStyle& style = {});
    /// Three indices to a triangle. With an empty sprite they are plain.
    void AddTriangles(std::span<const Corner> corners, std::span<const int> indices,
                      const Sprite& sprite = {});
    /// `spriteScale` is the local length of one of the sprite's pixels.
    void AddMesh(const Mesh& mesh, Color tint = {}, const Sprite& sprite = {}, float spriteScale = 1);

    /// With smooth edges.
    void AddPolyline(std::span<const Vec2> points, Stroke stroke);
    /// Makes the mesh that `AddPolyline` draws at this pixel scale, and gives the tint that it draws it with,
    /// or nothing where it is too thin to see. A mesh kept from one frame to the next draws the same.
    static std::optional<Color> PolylineMesh(std::span<const Vec2> points, Stroke stroke, float pixelScale,
                                             Mesh& mesh);

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    /// A stretch of one axis, and the part of the picture that it shows.
    struct Slice {
        float from, to, uvFrom, uvTo;
    };

    static void Cut(std::vector<Slice>& slices, int axis, const Sprite& sprite, const Rect& rect,
                    const SpriteStyle& style, const Rect& shown);
    /// Chooses the batch for a sprite drawn at `scale` screen pixels to each of its own.
    void Use(const Sprite& sprite, float scale);
    Pixel Blended(Color color) const;
    void Put(Vec2 position, Pixel color, Vec2 uv);
    /// Makes triangles of the vertices put since the last call.
    void Join(std::span<const int> indices);
    /// Adds the triangles of what the holes from `firstHole` on leave of a convex piece.
    void JoinAroundHoles(std::pmr::vector<Vertex> piece, size_t firstHole);
    void PutQuad(const Slice& x, const Slice& y, Pixel color);

    Vec2Int _targetSize{0};
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips;  ///< In pixels; the first is the whole target.
    Rect _region;              ///< Where the sprite in use lies in the batch's texture.
    std::pmr::unsynchronized_pool_resource
        _pool;  ///< For holes and cut pieces, which come and go in every frame.
    struct Hole {
        std::pmr::vector<Vec2> outline;  ///< Placed as vertices are, and of positive area.
        Rect bounds;
    };
    std::vector<Hole> _holes;
    bool _canDrawPlain = false;
    Mesh _scratch;
    std::vector<Slice> _columns;
    std::vector<Slice> _rows;
};

}  // namespace engine
