#pragma once

#include <map>

#include "engine/geometry/polygon.h"
#include "engine/render/mesh.h"
#include "engine/render/terrain_style.h"

namespace engine {

class DrawList;

/// A piece of ground, ready to draw. Its fill is cut into cells as they first come into view, so its size
/// costs little.
class TerrainMesh {
public:
    /// The rings are simple ones, in the world.
    TerrainMesh(std::vector<Ring> rings, TerrainStyle style, std::span<const Rect> bareAreas);

    void Draw(DrawList& list, Color tint);
    void DrawPlants(DrawList& list, Color tint) const;

private:
    using Path = std::vector<Vec2>;

    struct Column {
        std::vector<Ring> rings;
        std::vector<std::array<Vec2, 2>> surface;  ///< The segments near enough to lighten it.
        std::map<int, Mesh> cells;
    };

    struct Plant {
        Sprite sprite;
        Affine pose;
    };

    void FindSurfaces(const Ring& ring, std::span<const Rect> bareAreas);
    void AddMoss();
    void AddPlants(Vec2 right, Vec2 left);
    Vec2 CellSize() const;
    Column& ColumnAt(int x);
    const Mesh& CellAt(Column& column, Vec2Int cell);
    Color ShadeAt(const Column& column, Vec2 point) const;
    void DrawFill(DrawList& list, Color tint);

    std::vector<Ring> _rings;
    TerrainStyle _style;
    Rect _bounds = Rect::Empty();
    std::vector<Path> _surfaces;  ///< The stretches that look up, each from right to left.
    std::map<int, Column> _columns;
    Mesh _edges;
    std::vector<Plant> _plants;
};

}  // namespace engine
