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

std::vector<Ring> ToRings(clipper::Paths paths) {
    clipper::CleanPolygons(paths, finestDetail);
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

/// The index of the point of `outer` to which a hole's rightmost point can be joined without crossing an
/// edge.
std::optional<size_t> FindBridge(const Ring& outer, Vec2 from) {
    std::optional<size_t> bridge;
    Vec2 hit(infinity, from.y);
    for (size_t i = 0; i < outer.size(); ++i) {
        const size_t next = (i + 1) % outer.size();
        const Vec2 a = outer[i];
        const Vec2 b = outer[next];
        if (a.y <= from.y && from.y <= b.y && a.y != b.y) {
            const float x = a.x + (b.x - a.x) * (from.y - a.y) / (b.y - a.y);
            if (x >= from.x && x < hit.x) {
                hit.x = x;
                bridge = a.x > b.x ? i : next;
            }
        }
    }
    if (!bridge) {
        return bridge;
    }
    // A point inside the triangle from the hole to that edge hides the edge's end; the flattest one is in
    // sight.
    const std::array corner{from, hit, outer[*bridge]};
    const auto slope = [from](Vec2 point) { return std::abs(point.y - from.y) / (point.x - from.x); };
    for (size_t i = 0; i < outer.size(); ++i) {
        if (outer[i].x > from.x && Contains(corner, outer[i]) && slope(outer[i]) < slope(outer[*bridge])) {
            bridge = i;
        }
    }
    return bridge;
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
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(ring, [&](Vec2 p) {
               return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0 &&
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
        const float turn = Cross(corner[1] - corner[0], corner[2] - corner[1]);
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
    clipper::Paths paths;
    clipper::SimplifyPolygon(ToPath(outline), paths, clipper::pftNonZero);
    return ToRings(std::move(paths));
}

std::vector<Ring> OffsetRings(std::span<const Ring> rings, float distance) {
    constexpr double arcTolerance = 0.008 * gridPerUnit;
    if (!(std::abs(distance) < farthest)) {
        return {};
    }
    clipper::ClipperOffset offset(2, arcTolerance);
    offset.AddPaths(ToPaths(rings), clipper::jtRound, clipper::etClosedPolygon);
    clipper::Paths paths;
    offset.Execute(paths, distance * gridPerUnit);
    return ToRings(std::move(paths));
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
    for (const Ring& ring : rings) {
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
