#include "engine/geometry/polygon.h"

#include <optional>

#include <polyclipping/clipper.hpp>

namespace engine {
namespace {

namespace clipper = ClipperLib;

constexpr double gridPerUnit = 8192;
constexpr float farthest = 1e5f;
/// Points closer than this to each other, or to the line through their neighbours, are dropped.
constexpr double finestDetail = 0.002 * gridPerUnit;

clipper::Path ToPath(std::span<const Vec2> ring) {
    clipper::Path path;
    for (const Vec2& point : ring) {
        if (!(std::abs(point.x) < farthest && std::abs(point.y) < farthest)) {
            return {};
        }
        path.emplace_back(std::llround(point.x * gridPerUnit), std::llround(point.y * gridPerUnit));
    }
    return path;
}

clipper::Paths ToPaths(std::span<const Ring> rings) {
    clipper::Paths paths;
    for (const Ring& ring : rings) {
        paths.push_back(ToPath(ring));
    }
    return paths;
}

std::vector<Ring> ToExactRings(const clipper::Paths& paths) {
    std::vector<Ring> rings;
    for (const clipper::Path& path : paths) {
        if (path.size() >= 3) {
            Ring& ring = rings.emplace_back();
            for (const clipper::IntPoint& point : path) {
                ring.emplace_back(static_cast<double>(point.X) / gridPerUnit,
                                  static_cast<double>(point.Y) / gridPerUnit);
            }
        }
    }
    return rings;
}

std::vector<Ring> ToRings(clipper::Paths paths) {
    clipper::CleanPolygons(paths, finestDetail);
    return ToExactRings(paths);
}

/// What the paths enclose, as loops that pass no point twice. The library's own way of getting those turns
/// some of them inside out where edges overlap.
clipper::Paths Union(const clipper::Paths& paths, clipper::PolyFillType rule) {
    clipper::Clipper clipping;
    clipping.AddPaths(paths, clipper::ptSubject, true);
    clipper::Paths united;
    clipping.Execute(clipper::ctUnion, united, rule, rule);
    clipper::Paths loops;
    for (const clipper::Path& path : united) {
        clipper::Path open;
        for (const clipper::IntPoint& point : path) {
            if (const auto earlier = std::ranges::find(open, point); earlier != open.end()) {
                loops.emplace_back(earlier, open.end());
                open.erase(earlier, open.end());
            }
            open.push_back(point);
        }
        loops.push_back(std::move(open));
    }
    return loops;
}

/// The distance is in steps of the grid.
clipper::Paths Offset(std::span<const Ring> rings, double distance, clipper::JoinType corners) {
    constexpr double arcTolerance = 0.008 * gridPerUnit;
    // The library takes the ring with the outermost point for an outer one, even a hole that shares the
    // point.
    clipper::Paths paths = Union(ToPaths(rings), clipper::pftPositive);
    std::ranges::stable_partition(paths, clipper::Orientation);
    clipper::ClipperOffset offset(2, arcTolerance);
    offset.AddPaths(paths, corners, clipper::etClosedPolygon);
    offset.Execute(paths, distance);
    return paths;
}

/// The same area less a hair's breadth, so that no two rings touch.
std::vector<Ring> Parted(std::span<const Ring> rings) {
    constexpr double hair = 3;
    return ToExactRings(Offset(rings, -hair, clipper::jtMiter));
}

/// Positive where the way from `a` through `b` to `c` turns left. Floats lose the sign for slivers.
double Turn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

/// Whether a line from the ring's point at `index` towards `point` sets out into the ring's inside.
bool Faces(const Ring& ring, size_t index, Vec2 point) {
    const Vec2 before = ring[(index + ring.size() - 1) % ring.size()];
    const Vec2 after = ring[(index + 1) % ring.size()];
    const bool isLeftOfIn = Turn(before, ring[index], point) > 0;
    const bool isLeftOfOut = Turn(ring[index], after, point) > 0;
    return Turn(before, ring[index], after) > 0 ? isLeftOfIn && isLeftOfOut : isLeftOfIn || isLeftOfOut;
}

/// Whether an edge of the ring meets the line between two points anywhere but at its ends.
bool Blocks(const Ring& ring, Vec2 from, Vec2 to) {
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i];
        const Vec2 b = ring[(i + 1) % ring.size()];
        if (Turn(from, to, a) * Turn(from, to, b) <= 0 && Turn(a, b, from) * Turn(a, b, to) < 0) {
            return true;
        }
    }
    return false;
}

/// The index of the nearest point of `outer` that is in sight to the right of a hole's rightmost point. The
/// ends of earlier cuts are in `outer` twice, and only one of the two faces the hole.
std::optional<size_t> FindBridge(const Ring& outer, Vec2 from) {
    std::vector<size_t> candidates;
    for (size_t i = 0; i < outer.size(); ++i) {
        if (outer[i].x > from.x && Faces(outer, i, from)) {
            candidates.push_back(i);
        }
    }
    std::ranges::stable_sort(candidates, {}, [&](size_t i) { return SquaredLength(outer[i] - from); });
    const auto found =
        std::ranges::find_if(candidates, [&](size_t i) { return !Blocks(outer, from, outer[i]); });
    return found == candidates.end() ? std::nullopt : std::optional(*found);
}

void CutOpen(Ring& outer, Ring hole) {
    std::rotate(hole.begin(), std::ranges::max_element(hole, {}, [](Vec2 point) { return point.x; }),
                hole.end());
    if (const auto bridge = FindBridge(outer, hole.front())) {
        hole.insert(hole.end(), {hole.front(), outer[*bridge]});
        outer.insert(outer.begin() + static_cast<std::ptrdiff_t>(*bridge) + 1, hole.begin(), hole.end());
    }
}

bool IsEar(const Ring& ring, const Triangle& corner) {
    const auto& [a, b, c] = corner;
    return Turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](Vec2 p) {
               return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0 &&
                      std::ranges::find(corner, p) == corner.end();
           });
}

void ClipEars(Ring ring, std::vector<Triangle>& triangles) {
    size_t at = 0;
    size_t misses = 0;
    while (ring.size() >= 3) {
        at %= ring.size();
        const Triangle corner{ring[(at + ring.size() - 1) % ring.size()], ring[at],
                              ring[(at + 1) % ring.size()]};
        const double turn = Turn(corner[0], corner[1], corner[2]);
        // Rounding can leave a sliver without an ear. After a whole lap any outward corner will do, then any
        // at all.
        if (turn == 0 || (misses > ring.size() && turn > 0) || misses > 2 * ring.size() ||
            IsEar(ring, corner)) {
            if (turn > 0) {
                triangles.push_back(corner);
            }
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++misses;
        }
        ++at;
    }
}

}  // namespace

float SignedArea(std::span<const Vec2> ring) {
    float doubled = 0;
    for (size_t i = 2; i < ring.size(); ++i) {
        doubled += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    }
    return doubled / 2;
}

Rect BoundsOf(std::span<const Vec2> points) {
    Rect bounds = Rect::Empty();
    for (const Vec2& point : points) {
        bounds.Include(point);
    }
    return bounds;
}

bool Contains(std::span<const Vec2> ring, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i];
        const Vec2 b = ring[(i + 1) % ring.size()];
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<Ring> SimpleRings(std::span<const Vec2> outline) {
    return ToRings(Union({ToPath(outline)}, clipper::pftNonZero));
}

std::vector<Ring> OffsetRings(std::span<const Ring> rings, float distance) {
    if (!(std::abs(distance) < farthest)) {
        return {};
    }
    return ToRings(Offset(rings, distance * gridPerUnit, clipper::jtRound));
}

std::vector<Ring> IntersectRings(std::span<const Ring> a, std::span<const Ring> b) {
    clipper::Clipper clipping;
    clipping.AddPaths(ToPaths(a), clipper::ptSubject, true);
    clipping.AddPaths(ToPaths(b), clipper::ptClip, true);
    clipper::Paths paths;
    clipping.Execute(clipper::ctIntersection, paths, clipper::pftNonZero, clipper::pftNonZero);
    return ToRings(std::move(paths));
}

std::vector<Triangle> Triangulate(std::span<const Ring> rings) {
    std::vector<Ring> outers;
    std::vector<Ring> holes;
    for (const Ring& ring : rings.size() > 1 ? Parted(rings) : std::vector(rings.begin(), rings.end())) {
        (SignedArea(ring) > 0 ? outers : holes).push_back(ring);
    }
    // The smallest ring around a hole is its own, and holes are cut from the right so that no cut crosses
    // another.
    std::ranges::sort(outers, {}, [](const Ring& ring) { return SignedArea(ring); });
    std::ranges::sort(holes, {}, [](const Ring& ring) { return -BoundsOf(ring).max.x; });
    for (const Ring& hole : holes) {
        const auto around = std::ranges::find_if(outers, [&](const Ring& outer) {
            return hole.size() >= 3 && Contains(outer, (hole[0] + hole[1]) / 2.f);
        });
        if (around != outers.end()) {
            CutOpen(*around, hole);
        }
    }
    std::vector<Triangle> triangles;
    for (Ring& outer : outers) {
        ClipEars(std::move(outer), triangles);
    }
    return triangles;
}

}  // namespace engine
