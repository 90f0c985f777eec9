/*
 * Cuts holes out of what is drawn by splitting convex pieces along the holes' edges. `AddHole`
 * stores an outline in the coordinates of the vertices, turned so that its inside lies left of
 * each edge. `JoinAroundHoles` slices a piece along those edges, sends what falls outside on to
 * the later holes, and turns what no hole touches into vertices and indices of the current batch.
 * A hole is placed with the `transform` in force when it is added, so that must be set first.
 */
#include <algorithm>
#include <utility>

#include "engine/geometry/polygon.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    const auto mix = [t](float from, float to) {
        return static_cast<uint8_t>(std::lround(Lerp(from, to, t)));
    };
    return {Lerp(a.position, b.position, t),
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)},
            Lerp(a.uv, b.uv, t)};
}

/// Returns the part of a convex piece that lies right of a line, and leaves the rest in `piece`.
std::pmr::vector<Vertex> SplitOff(std::pmr::vector<Vertex>& piece, Vec2 from, Vec2 to) {
    const auto isRight = [&](const Vertex& vertex) { return Cross(to - from, vertex.position - from) < 0; };
    // A piece wholly on one side is handed over as it is.
    const auto rightCorners = static_cast<size_t>(std::ranges::count_if(piece, isRight));
    if (rightCorners == 0) {
        return std::pmr::vector<Vertex>(piece.get_allocator());
    }
    if (rightCorners == piece.size()) {
        return std::exchange(piece, std::pmr::vector<Vertex>(piece.get_allocator()));
    }
    std::pmr::vector<Vertex> left(piece.get_allocator());
    std::pmr::vector<Vertex> right(piece.get_allocator());
    // Each side keeps some of the corners, and gains at most the two where the line crosses.
    left.reserve(piece.size() + 2);
    right.reserve(piece.size() + 2);
    for (size_t i = 0; i < piece.size(); ++i) {
        const Vertex& a = piece[i];
        const Vertex& b = piece[(i + 1) % piece.size()];
        const float sideA = Cross(to - from, a.position - from);
        const float sideB = Cross(to - from, b.position - from);
        (sideA < 0 ? right : left).push_back(a);
        if ((sideA < 0) != (sideB < 0)) {
            // With sides of -1 and 3 the crossing is at -1 / (-1 - 3) = 0.25 of the way from `a`
            // to `b`. Both parts get the same vertex, so no gap opens between them.
            left.push_back(Between(a, b, sideA / (sideA - sideB)));
            right.push_back(left.back());
        }
    }
    piece = std::move(left);
    return right;
}

}  // namespace

void DrawList::AddHole(std::span<const Vec2> outline) {
    std::pmr::vector<Vec2> hole(&_pool);
    for (const Vec2& point : outline) {
        const Vec2 pixel = transform.Point(point);
        hole.emplace_back(pixel.x, _targetSize.y - pixel.y);
    }
    const float area = hole.size() < 3 ? 0 : SignedArea(hole);
    if (area < 0) {
        std::ranges::reverse(hole);
    }
    // A flat outline, or one of fewer than three points, has no inside and is dropped.
    if (area != 0) {
        const Rect bounds = BoundsOf(hole);
        _holes.push_back({std::move(hole), bounds});
    }
}

void DrawList::JoinAroundHoles(std::pmr::vector<Vertex> piece, size_t firstHole) {
    if (piece.size() < 3) {
        return;
    }
    Rect bounds = Rect::Empty();
    for (const Vertex& vertex : piece) {
        bounds.Include(vertex.position);
    }
    for (size_t index = firstHole; index < _holes.size(); ++index) {
        if (const auto& [hole, holeBounds] = _holes[index]; holeBounds.Overlaps(bounds)) {
            for (size_t i = 0; i < hole.size(); ++i) {
                // Each edge takes its outer part off `piece`, so the parts do not overlap. What is
                // left after the last edge lies in the hole and is dropped by the return.
                JoinAroundHoles(SplitOff(piece, hole[i], hole[(i + 1) % hole.size()]), index + 1);
            }
            return;
        }
    }
    const int first = static_cast<int>(_vertices.size()) - _batches.back().firstVertex;
    _vertices.insert(_vertices.end(), piece.begin(), piece.end());
    // A fan from the first corner, which suits a convex piece: five corners give (0,1,2), (0,2,3)
    // and (0,3,4).
    for (int i = 2; i < static_cast<int>(piece.size()); ++i) {
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace engine
