#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A collider's shape, in its body's frame, and the geometry that queries and triggers need. Every shape is a
/// list of segments: one with a radius, the edges of an area, or an open line. Details too fine for the
/// solver are dropped on the way in. The maps that the measuring calls take only turn and move.
class Figure {
public:
    enum class Kind { Round, Area, Line };

    struct Segment {
        Vec2 a;
        Vec2 b;
    };
    struct Hit {
        float distance;
        Vec2 normal;
    };
    struct Extent {
        float area = 0;
        Vec2 center{0};
        float inertia = 0;  ///< About the centre, at density 1.
    };

    static constexpr float finest = 0.008f;
    static constexpr float farthest = 1e5f;

    void Clear();
    void SetRound(Segment core, float radius);
    /// Outer rings run counter-clockwise and holes clockwise, and still do after a map that mirrors.
    void AddRing(std::span<const Vec2> ring, const Affine& map);
    void SetLine(std::span<const Vec2> points, const Affine& map);

    bool IsEmpty() const { return _segments.empty(); }
    Kind GetKind() const { return _kind; }
    float Radius() const { return _radius; }
    std::span<const Segment> Segments() const { return _segments; }
    std::vector<std::vector<Vec2>> Rings() const;
    bool IsConvex() const;

    /// Holds the figure, and costs nothing.
    Rect LooseBounds(const Affine& map) const { return map.Bounds(_bounds); }
    Rect Bounds(const Affine& map) const;
    Extent Measure() const;
    /// The area and centre of the part that the map puts inside the window.
    Extent MeasureWithin(const Rect& window, const Affine& map) const;

    bool Contains(Vec2 point) const;
    Vec2 NearestOnSurface(Vec2 point) const;
    bool Reaches(Vec2 point, float margin) const;
    /// `map` leads from the other's frame to this one's.
    bool Reaches(const Figure& other, const Affine& map, float margin) const;
    std::optional<Hit> Raycast(Vec2 origin, Vec2 direction, float length) const;

private:
    /// The cells of a grid over the figure, by column and row, both ends included.
    struct Span {
        int left, bottom, right, top;
    };

    /// Which segments lie where, for a figure of so many that a query should not look at them all: each
    /// cell lists those whose bounds, grown by the radius, reach into it.
    struct Grid {
        Vec2 origin{0};
        Vec2 cellsPerUnit{0};
        int columns = 0;
        int rows = 0;
        std::vector<uint32_t> starts;  ///< Where each cell's list begins in `members`, and then the end.
        std::vector<uint32_t> members;
        std::vector<Span> spans;  ///< Each segment's cells.
    };

    bool AddPath(std::span<const Vec2> points, const Affine& map, bool reversed);
    Vec2 NearestOnSegments(Vec2 point) const;
    void Index();
    Span SpanOf(const Rect& area) const;
    /// Calls `visit` once with the index of each segment that may reach into the area, until it returns
    /// true; the order is not that of the segments.
    template <class Visit>
    bool VisitNear(const Rect& area, Visit visit) const;

    Kind _kind = Kind::Line;
    float _radius = 0;
    std::vector<Segment> _segments;
    std::vector<size_t> _ringStarts;
    Rect _bounds = Rect::Empty();
    Grid _grid;
};

}  // namespace engine
