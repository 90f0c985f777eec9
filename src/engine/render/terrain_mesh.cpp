/*
 * Turns rings of ground into a shaded fill, outlines, moss and plants. The constructor finds the
 * stretches that look up and builds moss and plants from them at once. The fill waits: drawing
 * visits the cells in view, and each missing column or cell is cut, shaded and kept for later
 * frames. Draw puts the edges over the fill, while plants have a call of their own so that they
 * can go on another layer.
 */
#include "engine/render/terrain_mesh.h"

#include "engine/core/random.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// Shading is worked out at the cells' corners, which a whole tile would set too far apart.
constexpr int cellsPerTile = 2;
// Measured from end to end, not along the path.
constexpr float shortestMoss = 0.3f;
constexpr float steepestPlant = 30;

/// A stripe of the moss, as shares of its thickness.
struct Band {
    Color TerrainStyle::*color;
    float depth;
    float width;
};
// Added in this order, from the underside to the top. At a thickness of 0.5 the first stripe runs
// 0.28 deep and is 0.36 wide.
constexpr Band bands[] = {{&TerrainStyle::mossUnder, 0.56f, 0.72f},
                          {&TerrainStyle::mossMain, 0.30f, 0.76f},
                          {&TerrainStyle::mossTop, 0.08f, 0.32f}};

std::vector<Ring> Inside(std::span<const Ring> rings, const Rect& box) {
    const Ring corners[] = {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
    return IntersectRings(rings, corners);
}

/// Rings keep the solid on their left, so its top runs from right to left.
bool LooksUp(Vec2 from, Vec2 to, float steepest) {
    // Compares the leftward share of the direction with the cosine of the limit, about 0.41 for 66
    // degrees. A level top gives 1 and passes; a level underside gives -1 and fails.
    return -Normalized(to - from).x > Direction(steepest).x;
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    return Distance(point, Lerp(a, b, Dot(point - a, b - a) / SquaredLength(b - a)));
}

/// The path moved into the solid, without the points at which a tight bend would make it run backwards.
std::vector<Vec2> Sunk(std::span<const Vec2> path, float depth) {
    std::vector<Vec2> sunk;
    const auto heading = [&](size_t i) {
        // The last point has no segment after it and takes the heading of the one before. The path
        // needs at least two points, which FindSurfaces ensures.
        i = std::min(i, path.size() - 2);
        return Normalized(path[i + 1] - path[i]);
    };
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec2 point = path[i] + Mitre(heading(i == 0 ? 0 : i - 1), heading(i)) * depth;
        if (i == 0 || Dot(point - sunk.back(), heading(i - 1)) > 0) {
            sunk.push_back(point);
        }
    }
    return sunk;
}

}  // namespace

TerrainMesh::TerrainMesh(std::vector<Ring> rings, TerrainStyle style, std::span<const Rect> bareAreas)
    : _rings(std::move(rings)), _style(std::move(style)) {
    // Surfaces must be complete before moss and plants are made from them. Outlines enter the edge
    // mesh first, and moss follows.
    for (const Ring& ring : _rings) {
        std::ranges::for_each(ring, [&](Vec2 point) { _bounds.Include(point); });
        FindSurfaces(ring, bareAreas);
        if (_style.outlineWidth > 0) {
            _edges.AddStroke(ring, {.width = _style.outlineWidth, .color = _style.outline, .closed = true});
        }
    }
    if (_style.mossThickness > 0) {
        AddMoss();
    }
    for (const Path& surface : _surfaces) {
        for (size_t i = 1; i < surface.size(); ++i) {
            AddPlants(surface[i - 1], surface[i]);
        }
    }
}

void TerrainMesh::FindSurfaces(const Ring& ring, std::span<const Rect> bareAreas) {
    const auto at = [&](size_t i) { return ring[i % ring.size()]; };
    const auto looksUp = [&](size_t i) {
        const Vec2 middle = (at(i) + at(i + 1)) / 2.f;
        return LooksUp(at(i), at(i + 1), _style.steepestMoss) &&
               std::ranges::none_of(bareAreas, [&](const Rect& area) { return area.Contains(middle); });
    };
    // A surface begins where an edge looks up and the one before it does not. Indices wrap, so a
    // stretch across the ring's first point stays in one piece: with edges 3 and 0 of four looking
    // up, it holds points 3, 0 and 1. The inner loop must end, as the edge before the start fails
    // the test.
    for (size_t start = 1; start <= ring.size(); ++start) {
        if (looksUp(start - 1) || !looksUp(start)) {
            continue;
        }
        Path surface{at(start)};
        for (size_t i = start; looksUp(i); ++i) {
            surface.push_back(at(i + 1));
        }
        if (Distance(surface.front(), surface.back()) >= shortestMoss) {
            _surfaces.push_back(std::move(surface));
        }
    }
}

void TerrainMesh::AddMoss() {
    // Bands form the outer loop, so no surface's underside is added after another's top.
    for (const Band& band : bands) {
        for (const Path& surface : _surfaces) {
            _edges.AddStroke(Sunk(surface, band.depth * _style.mossThickness),
                             {.width = band.width * _style.mossThickness, .color = _style.*band.color});
        }
    }
}

void TerrainMesh::AddPlants(Vec2 right, Vec2 left) {
    constexpr float chance = 0.5f;
    constexpr float lean = 0.6f;
    constexpr float clearance = 0.3f;
    // Half the plots stay empty, so plots half as wide keep the average: a spacing of 3 gives
    // plots of 1.5.
    const float plot = _style.plantSpacing * chance;
    // A plot of zero would divide by zero below and never advance the loop.
    if (_style.plants.empty() || !(plot > 0) || !LooksUp(right, left, steepestPlant)) {
        return;
    }
    // Each plot of the world has its own luck, so reshaping one end leaves the plants at the other alone.
    for (int index = RoundToInt(std::floor(left.x / plot)); index * plot < right.x; ++index) {
        RandomStream place(index);
        // Staying clear of the plot's ends keeps neighbours at least 0.4 of a plot apart.
        const float x = (index + place.Range(0.2f, 0.8f)) * plot;
        const Vec2 foot = Lerp(left, right, (x - left.x) / (right.x - left.x));
        const auto hasGround = [&](float side) {
            const Vec2 below = foot + Vec2(side, -clearance);
            // An odd count means solid ground: a point in a hole lies in both the hole and the
            // ring around it.
            return std::ranges::count_if(_rings, [&](const Ring& ring) { return Contains(ring, below); }) %
                       2 ==
                   1;
        };
        // The height joins the seed so that ledges above one another in the same plot can differ.
        RandomStream luck(place.Bits() + RoundToInt(foot.y));
        // The range is half open, so where two segments meet in a plot only one of them can claim
        // its plant.
        if (x < left.x || x >= right.x || luck.Unit() > chance || !hasGround(-clearance) ||
            !hasGround(clearance)) {
            continue;
        }
        const float size = luck.Range(0.75f, 1.1f);
        const Vec2 scale(luck.Index(2) ? size : -size, size);
        _plants.push_back({_style.plants[luck.Index(_style.plants.size())],
                           Affine::From(foot, AngleOf(right - left) * lean, scale)});
    }
}

Vec2 TerrainMesh::CellSize() const {
    return _style.fill.Size() / float{cellsPerTile};
}

TerrainMesh::Column& TerrainMesh::ColumnAt(int x) {
    const auto [entry, isNew] = _columns.try_emplace(x);
    Column& column = entry->second;
    if (isNew) {
        // The margin of 1 keeps the strip's ends beyond the ground, so only its sides cut the
        // rings.
        const Rect strip{{x * CellSize().x, _bounds.min.y - 1}, {(x + 1) * CellSize().x, _bounds.max.y + 1}};
        column.rings = Inside(_rings, strip);
        for (const Path& surface : _surfaces) {
            for (size_t i = 1; i < surface.size(); ++i) {
                const std::array segment{surface[i - 1], surface[i]};
                // Segments farther away than the depth cannot lighten anything in this strip.
                if (BoundsOf(segment).Overlaps(strip.Grown(_style.depth))) {
                    column.surface.push_back(segment);
                }
            }
        }
    }
    return column;
}

Color TerrainMesh::ShadeAt(const Column& column, Vec2 point) const {
    // Starting at the full depth keeps the share within 0 to 1. At a depth of 5, a point 2 below
    // the surface gets 0.6 of the way to white.
    float nearest = _style.depth;
    for (const auto& [a, b] : column.surface) {
        nearest = std::min(nearest, DistanceToSegment(point, a, b));
    }
    const float shallowness = _style.depth > 0 ? 1 - nearest / _style.depth : 0;
    return Lerp(_style.deepTint, Color::White(), shallowness);
}

const Mesh& TerrainMesh::CellAt(Column& column, Vec2Int cell) {
    const auto [entry, isNew] = column.cells.try_emplace(cell.y);
    Mesh& mesh = entry->second;
    // A cell without ground keeps its empty mesh, so it is not cut again.
    if (isNew) {
        const Rect box{Vec2(cell) * CellSize(), Vec2(cell + 1) * CellSize()};
        // Taking off whole tiles keeps the texture coordinates within 0 to 1. With tiles 4 wide,
        // cell 3 spans 6 to 8, or 1.5 to 2 tiles, and becomes 0.5 to 1.
        const Vec2 tile = glm::floor(Vec2(cell) / float{cellsPerTile});
        for (const Triangle& triangle : Triangulate(Inside(column.rings, box))) {
            int last = 0;
            for (const Vec2& corner : triangle) {
                last = mesh.AddVertex(corner, ShadeAt(column, corner), corner / _style.fill.Size() - tile);
            }
            mesh.AddTriangle(last - 2, last - 1, last);
        }
    }
    return mesh;
}

void TerrainMesh::DrawFill(DrawList& list, Color tint) {
    constexpr float mostCellsAcross = 512;
    const Rect shown = list.VisibleArea().Intersection(_bounds);
    // Comes before any use of CellSize, which is zero without a fill. Areas that do not meet are
    // caught here too.
    if (!_style.fill || !(shown.min.x <= shown.max.x && shown.min.y <= shown.max.y)) {
        return;
    }
    const Vec2 first = glm::floor(shown.min / CellSize());
    // Limits the work when zoomed far out, and does so before the conversion to int.
    const Vec2Int last(glm::min(glm::floor(shown.max / CellSize()), first + mostCellsAcross));
    for (int x = static_cast<int>(first.x); x <= last.x; ++x) {
        Column& column = ColumnAt(x);
        for (int y = static_cast<int>(first.y); y <= last.y; ++y) {
            list.AddMesh(CellAt(column, {x, y}), tint, _style.fill, 1 / _style.fill.PixelsPerUnit());
        }
    }
}

void TerrainMesh::DrawPlants(DrawList& list, Color tint) const {
    constexpr float largestPlant = 2;
    const Affine toPixels = list.transform;
    // The test looks only at a plant's foot, so the wider view keeps those that reach in from
    // outside.
    const Rect view = list.VisibleArea().Grown(largestPlant);
    for (const Plant& plant : _plants) {
        if (view.Contains(plant.pose.origin)) {
            list.transform = toPixels * plant.pose;
            list.AddSprite(plant.sprite, plant.sprite.Bounds(), {tint});
        }
    }
    list.transform = toPixels;
}

void TerrainMesh::Draw(DrawList& list, Color tint) {
    DrawFill(list, tint);
    list.AddMesh(_edges, tint);
}

}  // namespace engine
