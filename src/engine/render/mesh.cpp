/*
 * Builds strokes and fills as triangles whose smooth edges come from clear vertices, pushed
 * outwards by an offset in screen pixels. A stroke is a strip of ribs, laid across the line by
 * caps and joints, each linked to the one before. Indices count from the start of their section,
 * so a new strip or fringe begins a fresh one. `AddTriangle` needs a section to exist already,
 * which `AddVertex` sees to.
 */
#include "engine/render/mesh.h"

#include "engine/geometry/polygon.h"

namespace engine {
namespace {

constexpr size_t ribVertices = 4;
constexpr size_t ribsPerSection = 24;
constexpr float roundingStep = 22.5f;  ///< Degrees between the ribs of a round end or joint.
constexpr float shortestSegment = 1e-4f;

}  // namespace

// Straight on gives a length of 2 / 2 = 1, a right angle 1.41 / 1 = 1.41. Beyond 120 degrees the
// divisor stays at 0.5, so the edge reaches no further than 2, and a full reversal does not divide
// by zero.
Vec2 Mitre(Vec2 from, Vec2 to) {
    constexpr float sharpest = 0.5f;
    return Perpendicular(from + to) / std::max(1 + Dot(from, to), sharpest);
}

void Mesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _sections.clear();
}

void Mesh::BeginSection() {
    _sections.push_back({.firstVertex = _vertices.size(), .firstIndex = _indices.size()});
}

int Mesh::AddVertex(Vec2 position, Color color, Vec2 uv, Vec2 fringe) {
    if (_sections.empty()) {
        BeginSection();
    }
    _vertices.push_back({position, Pixel::From(color).Premultiplied(), uv, fringe});
    _sections.back().bounds.Include(position);
    return static_cast<int>(_sections.back().vertexCount++);
}

void Mesh::AddTriangle(int a, int b, int c) {
    _indices.insert(_indices.end(), {a, b, c});
    _sections.back().indexCount += 3;
}

void Mesh::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Mesh::AddRib(const Rib& rib, const Stroke& stroke) {
    // A section is full at 24 * 4 = 96 vertices. The last rib is copied into the next one, as
    // indices cannot reach back across sections. `_vertices` grows with each copy, so the same
    // offset picks the next vertex.
    if (_sections.back().vertexCount == ribsPerSection * ribVertices) {
        BeginSection();
        for (size_t i = 0; i < ribVertices; ++i) {
            _vertices.push_back(_vertices[_vertices.size() - ribVertices]);
            _sections.back().bounds.Include(_vertices.back().position);
        }
        _sections.back().vertexCount = ribVertices;
    }
    // At softness 0 the inner and outer rows share a place, and their offsets of -0.5 and 0.5 make
    // a fade one pixel wide. At softness 1 the inner rows meet in the middle with no offset.
    const float outer = stroke.width / 2;
    const float inner = outer * (1 - stroke.softness);
    const float inset = (stroke.softness - 1) / 2;
    const int first = AddVertex(rib.center + rib.left * outer, Color::Clear(), {}, rib.left / 2.f);
    AddVertex(rib.center + rib.left * inner, rib.color, {}, rib.left * inset);
    AddVertex(rib.center + rib.right * inner, rib.color, {}, rib.right * inset);
    AddVertex(rib.center + rib.right * outer, Color::Clear(), {}, rib.right / 2.f);
    constexpr int back = ribVertices;
    // The first rib of a section has nothing to join. For `first` = 4 the quads are (0,1,5,4),
    // (1,2,6,5) and (2,3,7,6).
    for (int i = first; first > 0 && i < first + back - 1; ++i) {
        AddQuad(i - back, i - back + 1, i + 1, i);
    }
}

void Mesh::AddCap(Vec2 center, Vec2 direction, bool isEnd, Color color, const Stroke& stroke) {
    const Vec2 side = Perpendicular(direction);
    // The sides swing about the centre: at an end from straight across to both pointing ahead, at
    // a start from both pointing back to straight across. A round end takes 90 / 22.5 = 4 steps,
    // so five ribs; a square one takes a single rib.
    const int steps = stroke.roundEnds ? static_cast<int>(90 / roundingStep) : 0;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 turn = Direction((isEnd ? i : i - steps) * roundingStep);
        AddRib({center, direction * turn.y + side * turn.x, direction * turn.y - side * turn.x, color},
               stroke);
    }
}

void Mesh::AddJoint(Vec2 center, Vec2 from, Vec2 to, Color color, const Stroke& stroke) {
    constexpr float gentle = 0.8f;
    if (Dot(from, to) > gentle) {
        const Vec2 side = Mitre(from, to);
        AddRib({center, side, -side, color}, stroke);
        return;
    }
    const float turn = SignedAngle(from, to);
    // A turn of 100 degrees gives 4 + 1 = 5 steps of 20 degrees, so six ribs.
    const int steps = static_cast<int>(std::abs(turn) / roundingStep) + 1;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 side = Rotate(Perpendicular(from), turn * i / steps);
        AddRib({center, side, -side, color}, stroke);
    }
}

void Mesh::AddStroke(std::span<const Vec2> points, const Stroke& stroke) {
    _path.clear();
    float length = 0;
    const auto extend = [&](Vec2 point) {
        const float step = _path.empty() ? 0 : Distance(point, _path.back());
        // Drops points too close to the last one to give a direction. This also keeps `length`
        // above zero for the division below.
        if (IsFinite(point) && (_path.empty() || step > shortestSegment)) {
            length += step;
            _path.push_back(point);
        }
    };
    std::ranges::for_each(points, extend);
    if (stroke.closed && !points.empty()) {
        extend(points.front());
    }
    if (_path.size() < 2) {
        return;
    }

    const size_t last = _path.size() - 1;
    const auto heading = [&](size_t i) { return Normalized(_path[i + 1] - _path[i]); };
    const Color endColor = stroke.endColor.value_or(stroke.color);
    BeginSection();
    if (stroke.closed) {
        AddJoint(_path[0], heading(last - 1), heading(0), stroke.color, stroke);
    } else {
        AddCap(_path[0], heading(0), false, stroke.color, stroke);
    }
    float travelled = 0;
    for (size_t i = 1; i < last; ++i) {
        travelled += Distance(_path[i - 1], _path[i]);
        AddJoint(_path[i], heading(i - 1), heading(i), Lerp(stroke.color, endColor, travelled / length),
                 stroke);
    }
    if (stroke.closed) {
        // The same joint as at the start, in the end colour, so that the strip closes on itself.
        AddJoint(_path[0], heading(last - 1), heading(0), endColor, stroke);
    } else {
        AddCap(_path[last], heading(last - 1), true, endColor, stroke);
    }
}

void Mesh::AddFill(std::span<const std::vector<Vec2>> rings, Color color) {
    BeginSection();
    for (const Triangle& triangle : Triangulate(rings)) {
        const int first = AddVertex(triangle[0], color);
        AddVertex(triangle[1], color);
        AddVertex(triangle[2], color);
        AddTriangle(first, first + 1, first + 2);
    }
    for (const Ring& ring : rings) {
        AddFringe(ring, color);
    }
}

void Mesh::AddFringe(std::span<const Vec2> ring, Color color) {
    BeginSection();
    const int count = static_cast<int>(ring.size());
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        const Vec2 inwards =
            Mitre(Normalized(ring[i] - ring[(i + count - 1) % count]), Normalized(ring[next] - ring[i]));
        AddVertex(ring[i], color);
        AddVertex(ring[i], Color::Clear(), {}, -inwards);
        // The last corner joins up with the first: with four corners, i = 3 gives (6,7,1,0).
        AddQuad(2 * i, 2 * i + 1, 2 * next + 1, 2 * next);
    }
}

}  // namespace engine
