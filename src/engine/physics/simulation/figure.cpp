/*
 * Describes a collider's shape as line segments with a radius around them: closed rings that
 * enclose an area, an open line, or the core of a circle or capsule. The building methods append
 * segments, widen the bounds and finish with Index, which may sort the segments into a grid; Clear
 * must come first if a figure is built anew. Point, overlap and ray queries mostly go through
 * VisitNear, which picks candidates from the grid or goes through them all, and then test each one
 * exactly. Area, center and inertia of rings are summed edge by edge in AreaSum.
 */
#include "engine/physics/simulation/figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

using Segment = Figure::Segment;

/// A ray that begins this near to a surface begins on it.
constexpr float surfaceSkin = 0.002f;

// Comparisons with NaN are false, so a point with a NaN or infinite coordinate is refused too.
bool IsInRange(Vec2 point) {
    return std::abs(point.x) < Figure::farthest && std::abs(point.y) < Figure::farthest;
}

Segment Mapped(Segment segment, const Affine& map) {
    return {map.Point(segment.a), map.Point(segment.b)};
}

Rect BoundsOf(Segment segment) {
    return {glm::min(segment.a, segment.b), glm::max(segment.a, segment.b)};
}

Vec2 NearestOn(Segment segment, Vec2 point) {
    const Vec2 along = segment.b - segment.a;
    const float squared = SquaredLength(along);
    // A circle's core has no length; its one point is then the nearest, and nothing is divided by
    // zero.
    return squared > 0 ? Lerp(segment.a, segment.b, Dot(point - segment.a, along) / squared) : segment.a;
}

float Gap(Segment segment, Vec2 point) {
    return Distance(NearestOn(segment, point), point);
}

// Unless two segments cross, the shortest way between them starts at an end of one, so four point
// distances suffice. From (0, 0)-(4, 0) to (1, 2)-(1, 5) that gives 2. Segments that only touch
// fail the strict test but still get 0 from the distances.
float Gap(Segment p, Segment q) {
    const auto separates = [](Segment line, Segment ends) {
        return Cross(line.b - line.a, ends.a - line.a) * Cross(line.b - line.a, ends.b - line.a) < 0;
    };
    return separates(p, q) && separates(q, p)
               ? 0
               : std::min({Gap(p, q.a), Gap(p, q.b), Gap(q, p.a), Gap(q, p.b)});
}

// The distance is a dot product with the direction, so it is a true length only for a unit
// direction, and it is negative for a segment behind the origin; callers must sort that out.
std::optional<Figure::Hit> CastAtSegment(Segment segment, Vec2 origin, Vec2 direction) {
    const float sideOfA = Cross(direction, segment.a - origin);
    const float sideOfB = Cross(direction, segment.b - origin);
    // Both ends on one side mean a miss. Equal values mean a segment parallel to the ray, for
    // which the division below would fail.
    if (sideOfA * sideOfB > 0 || sideOfA == sideOfB) {
        return {};
    }
    const Vec2 crossing = Lerp(segment.a, segment.b, sideOfA / (sideOfA - sideOfB));
    // Swapping a and b flips both the perpendicular and the sign, so the normal does not depend on
    // which way the segment runs.
    return Figure::Hit{Dot(crossing - origin, direction),
                       Normalized(Perpendicular(segment.b - segment.a)) * Sign(sideOfB - sideOfA)};
}

std::optional<Figure::Hit> CastAtCircle(Vec2 center, float radius, Vec2 origin, Vec2 direction) {
    const float miss = Cross(direction, center - origin);
    if (std::abs(miss) > radius) {
        return {};
    }
    // This is the nearer crossing. For a center 10 ahead, radius 5 and a miss of 3, half the chord
    // is 4 and the distance 6. It is negative if the origin is inside or past the circle.
    const float distance = Dot(center - origin, direction) - std::sqrt(radius * radius - miss * miss);
    return Figure::Hit{distance, Normalized(origin + direction * distance - center)};
}

/// What a search by place takes in beyond its area, near the origin, so that rounding loses nothing.
constexpr float rounding = 1e-3f;
/// A figure of fewer segments than this is searched from end to end.
constexpr size_t fewSegments = 24;
constexpr int mostCells = 512;  ///< Along either axis.
/// A figure whose segments lie in more cells than this, on average, is searched from end to end: a grid
/// would cost memory and time as the square of its segments, and spare little.
constexpr size_t mostCellsPerSegment = 16;

/// Adds up an area from its edges.
class AreaSum {
public:
    // A reference point close to the shape keeps the products small, and so keeps float precision
    // far from the world's origin.
    explicit AreaSum(Vec2 nearby) : _origin(nearby) {}

    // Each edge forms a signed triangle with the origin, positive if counterclockwise, so a ring
    // wound the other way is subtracted as a hole. From (2, 0) to (0, 2) adds an area of 2 and a
    // moment of (4/3, 4/3).
    void Add(Vec2 a, Vec2 b) {
        a -= _origin;
        b -= _origin;
        const float area = Cross(a, b) / 2;
        _area += area;
        _moment += (a + b) * (area / 3);
        _inertia += (Dot(a, a) + Dot(a, b) + Dot(b, b)) * area / 6;
    }

    /// What lies outside the window is pressed onto its border, where it encloses nothing.
    void AddWithin(Segment edge, const Rect& window) {
        std::array<float, 6> cuts{0, 1};
        for (int axis = 0; axis < 2; ++axis) {
            if (const float run = edge.b[axis] - edge.a[axis]; run != 0) {
                // The edge is cut where it crosses the window's border lines. For x from -2 to 6
                // and a window from 0 to 2, the cuts are 0.25 and 0.5; the outer pieces are
                // pressed onto the border. Cuts beyond the ends are clamped to 0 or 1 and yield
                // empty pieces.
                cuts[2 + axis] = Clamp01((window.min[axis] - edge.a[axis]) / run);
                cuts[4 + axis] = Clamp01((window.max[axis] - edge.a[axis]) / run);
            }
        }
        std::ranges::sort(cuts);
        const auto at = [&](float t) { return glm::clamp(Lerp(edge.a, edge.b, t), window.min, window.max); };
        for (size_t i = 1; i < cuts.size(); ++i) {
            Add(at(cuts[i - 1]), at(cuts[i]));
        }
    }

    Figure::Extent Total() const {
        const Vec2 center = _area > 0 ? _moment / _area : Vec2(0);
        // The inertia was summed about the reference point; the parallel axis theorem moves it to
        // the center.
        return {_area, _origin + center, _inertia - _area * SquaredLength(center)};
    }

private:
    Vec2 _origin;
    float _area = 0;
    Vec2 _moment{0};
    float _inertia = 0;
};

}  // namespace

void Figure::Clear() {
    _radius = 0;
    _segments.clear();
    _ringStarts.clear();
    _bounds = Rect::Empty();
    _grid = {};
}

// Must run after any change to the segments, bounds or radius, since the grid stores segment
// indices and cell spans. Zero columns mean that there is no grid.
void Figure::Index() {
    _grid = {};
    if (_segments.size() < fewSegments) {
        return;
    }
    const Rect area = _bounds.Grown(_radius);
    const Vec2 size = area.Size();
    // About two segments to a cell, in cells of about the same width and height.
    const float cells = static_cast<float>(_segments.size()) / 2;
    const auto count = [](float wanted) {
        return std::clamp(static_cast<int>(std::ceil(wanted)), 1, mostCells);
    };
    // For example, 200 segments in an area of 40 by 10 want 100 cells: sqrt(100 * 40 / 10) gives
    // 20 columns, and 100 / 20 gives 5 rows, so each cell is 2 by 2.
    _grid.columns = size.x > 0 ? count(size.y > 0 ? std::sqrt(cells * size.x / size.y) : cells) : 1;
    _grid.rows = size.y > 0 ? count(cells / static_cast<float>(_grid.columns)) : 1;
    _grid.origin = area.min;
    _grid.cellsPerUnit = {size.x > 0 ? static_cast<float>(_grid.columns) / size.x : 0,
                          size.y > 0 ? static_cast<float>(_grid.rows) / size.y : 0};

    _grid.spans.reserve(_segments.size());
    size_t places = 0;
    for (const Segment& segment : _segments) {
        const Span span = SpanOf(BoundsOf(segment).Grown(_radius));
        _grid.spans.push_back(span);
        places +=
            static_cast<size_t>(span.right - span.left + 1) * static_cast<size_t>(span.top - span.bottom + 1);
    }
    if (places > mostCellsPerSegment * _segments.size()) {
        _grid = {};
        return;
    }
    const auto visitCells = [this](const Span& span, auto visit) {
        for (int row = span.bottom; row <= span.top; ++row) {
            for (int column = span.left; column <= span.right; ++column) {
                visit(static_cast<size_t>(row * _grid.columns + column));
            }
        }
    };
    // Each cell's count, then where its list begins.
    _grid.starts.assign(static_cast<size_t>(_grid.columns * _grid.rows) + 1, 0);
    for (const Span& span : _grid.spans) {
        visitCells(span, [&](size_t cell) { ++_grid.starts[cell]; });
    }
    uint32_t total = 0;
    for (uint32_t& start : _grid.starts) {
        // Turns counts into running starts: 2, 0, 3 and the spare last 0 become 0, 2, 2, 5. The
        // spare entry closes the last cell's list.
        start = std::exchange(total, total + start);
    }
    _grid.members.resize(total);
    // A copy serves as the write positions, so that `starts` itself stays as the lookup table.
    std::vector<uint32_t> filled(_grid.starts.begin(), _grid.starts.end() - 1);
    for (uint32_t i = 0; i < _grid.spans.size(); ++i) {
        visitCells(_grid.spans[i], [&](size_t cell) { _grid.members[filled[cell]++] = i; });
    }
}

Figure::Span Figure::SpanOf(const Rect& area) const {
    const auto cell = [&](float at, int axis, int cells) {
        // A grid too thin for a finite cell size gives 0 × ∞ at its edge, and so NaN, which is cell 0.
        const float place = std::floor((at - _grid.origin[axis]) * _grid.cellsPerUnit[axis]);
        // Places outside the grid fall into its edge cells. The upper limit is applied before the
        // cast, as a huge float does not fit an int. With 20 columns of width 2 from 0, 7.5 gives
        // cell 3, 100 gives 19 and -3 gives 0.
        return place > 0 ? static_cast<int>(std::min(place, static_cast<float>(cells - 1))) : 0;
    };
    return {cell(area.min.x, 0, _grid.columns), cell(area.min.y, 1, _grid.rows),
            cell(area.max.x, 0, _grid.columns), cell(area.max.y, 1, _grid.rows)};
}

// Offers each candidate at most once, until `visit` returns true, and returns whether it did.
// Candidates may lie outside the area, and with a grid they come in the order of cells, not of
// indices.
template <class Visit>
bool Figure::VisitNear(const Rect& area, Visit visit) const {
    const bool isSearchable = IsFinite(area.min) && IsFinite(area.max);
    if (_grid.columns == 0 || !isSearchable) {
        for (size_t i = 0; i < _segments.size(); ++i) {
            if (visit(i)) {
                return true;
            }
        }
        return false;
    }
    // Far from the origin, rounding moves more than `rounding` does.
    const float far = std::max({-area.min.x, -area.min.y, area.max.x, area.max.y});
    const Rect wide = area.Grown(rounding + far * 1e-5f);
    // Nothing lies outside the grid, whose edge cells reach to infinity.
    if (!wide.Overlaps(_bounds.Grown(_radius))) {
        return false;
    }
    const Span wanted = SpanOf(wide);
    for (int row = wanted.bottom; row <= wanted.top; ++row) {
        for (int column = wanted.left; column <= wanted.right; ++column) {
            const size_t cell = static_cast<size_t>(row * _grid.columns + column);
            for (uint32_t k = _grid.starts[cell]; k < _grid.starts[cell + 1]; ++k) {
                const uint32_t i = _grid.members[k];
                // A segment in several of these cells is visited in the first of them.
                const Span& own = _grid.spans[i];
                // A segment in columns 2 to 5, searched for in columns 4 to 8, is visited in
                // column 4 only.
                if (std::max(own.left, wanted.left) == column && std::max(own.bottom, wanted.bottom) == row &&
                    visit(static_cast<size_t>(i))) {
                    return true;
                }
            }
        }
    }
    return false;
}

void Figure::SetRound(Segment core, float radius) {
    if (radius >= finest && radius < farthest && IsInRange(core.a) && IsInRange(core.b)) {
        _kind = Kind::Round;
        _radius = radius;
        // A core this short becomes a single point, which makes the figure a circle.
        if (Distance(core.a, core.b) < finest) {
            core.a = core.b = (core.a + core.b) / 2.f;
        }
        _segments.push_back(core);
        _bounds = BoundsOf(core).Grown(radius);
        Index();
    }
}

void Figure::AddRing(std::span<const Vec2> ring, const Affine& map) {
    const size_t start = _segments.size();
    // A mirroring map reverses the winding, so the points are then read backwards. The sign of
    // areas and the inside test in Raycast depend on the winding.
    if (!AddPath(ring, map, map.IsMirrored())) {
        return;
    }
    const Vec2 first = _segments[start].a;
    // Drops end points that coincide with the first, as when a ring repeats it, so that the
    // closing edge is not shorter than `finest`.
    while (_segments.size() > start && Distance(_segments.back().b, first) < finest) {
        _segments.pop_back();
    }
    // Summed about `first`, the closing edge would add nothing because it ends there, so it can be
    // left out until the ring is accepted.
    AreaSum sum(first);
    for (const Segment& edge : Segments().subspan(start)) {
        sum.Add(edge.a, edge.b);
    }
    if (std::abs(sum.Total().area) < finest * finest) {
        _segments.resize(start);
        return;
    }
    _kind = Kind::Area;
    _segments.push_back({_segments.back().b, first});
    _ringStarts.push_back(start);
    Index();
}

void Figure::SetLine(std::span<const Vec2> points, const Affine& map) {
    _kind = Kind::Line;
    AddPath(points, map, false);
    Index();
}

bool Figure::AddPath(std::span<const Vec2> points, const Affine& map, bool reversed) {
    // All points are checked before anything changes, so a refused path leaves the figure as it
    // was.
    if (!std::ranges::all_of(points, [&](Vec2 point) { return IsInRange(map.Point(point)); })) {
        return false;
    }
    const size_t start = _segments.size();
    Vec2 last{0};
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 point = map.Point(points[reversed ? points.size() - 1 - i : i]);
        _bounds.Include(point);
        if (i == 0) {
            // The distance is taken from the last point kept, not the last one read, so small
            // steps add up: at 0.6 of `finest` each, every second point is kept.
            last = point;
        } else if (Distance(last, point) >= finest) {
            _segments.push_back({std::exchange(last, point), point});
        }
    }
    return _segments.size() > start;
}

// Needs a figure made of rings: segment 0 must begin one, or there is no ring to add its point to.
std::vector<std::vector<Vec2>> Figure::Rings() const {
    std::vector<std::vector<Vec2>> rings;
    for (size_t i = 0; i < _segments.size(); ++i) {
        if (std::ranges::binary_search(_ringStarts, i)) {
            rings.emplace_back();
        }
        rings.back().push_back(_segments[i].a);
    }
    return rings;
}

bool Figure::IsConvex() const {
    for (size_t i = 0; i < _segments.size(); ++i) {
        const Segment& edge = _segments[i];
        // Every corner must turn strictly left, so a clockwise ring or one with a straight corner
        // does not count as convex.
        if (Cross(edge.b - edge.a, _segments[(i + 1) % _segments.size()].b - edge.b) <= 0) {
            return false;
        }
    }
    return _ringStarts.size() == 1;
}

Rect Figure::Bounds(const Affine& map) const {
    Rect bounds = Rect::Empty();
    for (const Segment& segment : _segments) {
        bounds.Include(map.Point(segment.a));
        bounds.Include(map.Point(segment.b));
    }
    // The radius is added as it is, so a map used with a round figure must not scale.
    return bounds.Grown(_radius);
}

Figure::Extent Figure::Measure() const {
    if (IsEmpty() || _kind == Kind::Line) {
        return {};
    }
    if (_kind == Kind::Round) {
        const auto [a, b] = _segments[0];
        const float length = Distance(a, b);
        const float squared = _radius * _radius;
        const float ends = pi * squared;
        const float middle = 2 * _radius * length;
        // The two half discs make up one whole disc, and the middle is a rectangle of `length` by
        // twice the radius. Each half's centroid lies 4r / (3 pi) beyond its end of the core,
        // which gives the term with both length and radius.
        return {ends + middle, (a + b) / 2.f,
                ends * (squared / 2 + length * length / 4 + length * _radius * 4 / (3 * pi)) +
                    middle * (4 * squared + length * length) / 12};
    }
    AreaSum sum(_bounds.Center());
    for (const Segment& edge : _segments) {
        sum.Add(edge.a, edge.b);
    }
    return sum.Total();
}

Figure::Extent Figure::MeasureWithin(const Rect& window, const Affine& map) const {
    if (IsEmpty() || _kind == Kind::Line) {
        return {};
    }
    AreaSum sum(map.Point(_bounds.Center()));
    if (_kind == Kind::Area) {
        for (const Segment& edge : _segments) {
            sum.AddWithin(Mapped(edge, map), window);
        }
        return sum.Total();
    }
    // A polygon of the same area stands in. It does not turn with a circle, which would then rock.
    constexpr int corners = 24;
    // A regular polygon of 24 corners at distance R has the area 12 * sin(15°) * R², about 3.1058
    // R². Corners at 1.00574 times the radius bring that up to pi times its square.
    constexpr float equalArea = 1.00574f;
    const Segment core = Mapped(_segments[0], map);
    const auto corner = [&](int index) {
        const Vec2 outward = Direction(360.f * static_cast<float>(index % corners) / corners);
        // Each corner belongs to the end of the core that lies further outward, which stretches
        // the polygon into a capsule.
        return (Dot(outward, core.b - core.a) > 0 ? core.b : core.a) + outward * (_radius * equalArea);
    };
    for (int i = 0; i < corners; ++i) {
        sum.AddWithin({corner(i), corner(i + 1)}, window);
    }
    return sum.Total();
}

bool Figure::Contains(Vec2 point) const {
    if (_kind == Kind::Line || !_bounds.Contains(point)) {
        return false;
    }
    if (_kind == Kind::Round) {
        return Gap(_segments[0], point) <= _radius;
    }
    const auto liesToTheRight = [point](const Segment& edge) {
        // One end counts as above only if strictly higher, so a corner at the point's own height
        // is not counted for both edges of a rising outline.
        return (edge.a.y > point.y) != (edge.b.y > point.y) &&
               (Cross(edge.b - edge.a, point - edge.a) > 0) == (edge.b.y > edge.a.y);
    };
    bool isInside = false;
    // Counts the edges to the right of the point; an odd number means inside. This relies on
    // VisitNear offering no edge twice, and the visitor returns false so that none is left out.
    VisitNear(Rect{point, {_bounds.max.x, point.y}}, [&](size_t i) {
        isInside ^= liesToTheRight(_segments[i]);
        return false;
    });
    return isInside;
}

// Needs at least one segment, as there is no minimum of an empty range.
Vec2 Figure::NearestOnSegments(Vec2 point) const {
    return NearestOn(
        std::ranges::min(_segments, {}, [point](Segment segment) { return Gap(segment, point); }), point);
}

Vec2 Figure::NearestOnSurface(Vec2 point) const {
    const Vec2 nearest = NearestOnSegments(point);
    return nearest + Normalized(point - nearest) * _radius;
}

bool Figure::Reaches(Vec2 point, float margin) const {
    // The area grows by the margin alone, because Index has already widened each segment's cells
    // by the radius.
    return Contains(point) || VisitNear(Rect{point, point}.Grown(margin), [&](size_t i) {
               const Segment& segment = _segments[i];
               return BoundsOf(segment).Grown(_radius + margin).Contains(point) &&
                      Gap(segment, point) <= _radius + margin;
           });
}

bool Figure::Reaches(const Figure& other, const Affine& map, float margin) const {
    if (IsEmpty() || other.IsEmpty() || !_bounds.Grown(margin).Overlaps(other.LooseBounds(map))) {
        return false;
    }
    // Loops over the figure with fewer segments and searches the other. The strict comparison
    // keeps two figures of equal size from swapping forever.
    if (other._segments.size() > _segments.size()) {
        return other.Reaches(*this, map.Inverse(), margin);
    }
    // With radii 0.5 and 0.25 and a margin of 0.04, cores nearer than 0.79 reach each other.
    const float reach = _radius + other._radius + margin;
    for (const Segment& foreign : other._segments) {
        const Segment mapped = Mapped(foreign, map);
        const Rect around = BoundsOf(mapped).Grown(reach);
        if (VisitNear(around, [&](size_t i) {
                const Segment& own = _segments[i];
                return around.Overlaps(BoundsOf(own)) && Gap(own, mapped) < reach;
            })) {
            return true;
        }
    }
    // No outlines meet, so each ring lies wholly inside the other figure or wholly outside.
    const auto encloses = [](const Figure& outer, const Figure& inner, const Affine& toOuter) {
        const auto holds = [&](size_t index) {
            return outer.Contains(toOuter.Point(inner._segments[index].a));
        };
        return inner._ringStarts.empty() ? holds(0) : std::ranges::any_of(inner._ringStarts, holds);
    };
    return encloses(*this, other, map) || encloses(other, *this, map.Inverse());
}

std::optional<Figure::Hit> Figure::Raycast(Vec2 origin, Vec2 direction, float length) const {
    std::optional<Hit> nearest;
    const auto consider = [&](std::optional<Hit> hit) {
        if (hit && hit->distance >= 0 && hit->distance <= (nearest ? nearest->distance : length)) {
            nearest = hit;
        }
    };
    if (_kind == Kind::Round) {
        if (Reaches(origin, surfaceSkin)) {
            return {};
        }
        const auto [a, b] = _segments[0];
        // For a circle both ends coincide, so the straight sides shrink to points and give no hit.
        const Vec2 side = Normalized(Perpendicular(b - a)) * _radius;
        consider(CastAtCircle(a, _radius, origin, direction));
        consider(CastAtCircle(b, _radius, origin, direction));
        consider(CastAtSegment({a + side, b + side}, origin, direction));
        consider(CastAtSegment({a - side, b - side}, origin, direction));
        return nearest;
    }
    // The first edge ahead tells whether the ray began inside: it is then met from behind. Only an edge
    // within reach can be the first, if anything is hit; of two as near, the earlier counts.
    const float squared = SquaredLength(direction);
    if (!(squared > 0)) {
        return {};
    }
    // Hit distances are scaled by the direction's length, and so is this end: with a direction of
    // length 2 and `length` 10, the ray ends 5 units away, where the dot product is 10.
    const Vec2 reach = origin + direction * (length / squared);
    const Rect along{glm::min(origin, reach), glm::max(origin, reach)};
    bool fromInside = false;
    size_t first = 0;
    VisitNear(along, [&](size_t i) {
        const Segment& segment = _segments[i];
        const auto hit = CastAtSegment(segment, origin, direction);
        if (hit && hit->distance >= 0 &&
            (!nearest || hit->distance < nearest->distance ||
             (hit->distance == nearest->distance && i < first)) &&
            Gap(segment, origin) > surfaceSkin) {
            nearest = hit;
            first = i;
            // A counterclockwise ring has its inside on the left of each edge. A ray that crosses
            // to the right is leaving: over the bottom edge (0, 0)-(4, 0), the direction (0, -1)
            // gives -4. A line has no inside and is hit from both sides.
            fromInside = _kind == Kind::Area && Cross(segment.b - segment.a, direction) < 0;
        }
        return false;
    });
    return nearest && !fromInside && nearest->distance <= length ? nearest : std::nullopt;
}

}  // namespace engine
