/*
 * Turns rectangles, sprites, triangles and meshes into vertices, indices and batches for
 * Device::Draw. Shapes follow one path: Use picks the batch and texture region, Put adds
 * transformed vertices, and Join adds their indices and updates the batch's counts. The order
 * matters, because Put reads the region that Use set and Join counts from the vertices already
 * joined. Consecutive shapes with the same texture and clip share a batch.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/render/atlas.h"

namespace engine {
namespace {

/// Tiles are stretched where more than this many would lie across the view.
constexpr float mostTiles = 256;

bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

}  // namespace

// The whole target becomes the first clip, which PopClip never removes, so _clips.back() stays
// valid. _canDrawPlain must be reset with the batches, since Use reads the last batch when it is
// set.
void DrawList::Reset(Vec2Int targetSize) {
    transform = {};
    additive = false;
    _targetSize = targetSize;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clips.assign(1, {Vec2(0), Vec2(targetSize)});
    _holes.clear();
    _canDrawPlain = false;
}

float DrawList::PixelScale() const {
    return std::sqrt(std::max(SquaredLength(transform.x), SquaredLength(transform.y)));
}

// The current clip taken back into the coordinates that callers draw in, with a pixel to spare
// around it.
Rect DrawList::VisibleArea() const {
    return HasArea(_clips.back()) ? transform.Inverse().Bounds(_clips.back().Grown(1)) : Rect::Empty();
}

// A clip is an upright box in pixels, so a turned rectangle clips to the box around it.
// Intersecting keeps a nested clip inside its parent.
void DrawList::PushClip(const Rect& rect) {
    _clips.push_back(transform.Bounds(rect).Intersection(_clips.back()));
}

void DrawList::PopClip() {
    if (_clips.size() > 1) {
        _clips.pop_back();
    }
}

void DrawList::Use(const Sprite& sprite, float scale) {
    const auto useTexture = [&](const Texture& texture) {
        if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != _clips.back()) {
            _batches.push_back({.texture = texture,
                                .clip = _clips.back(),
                                .firstVertex = static_cast<int>(_vertices.size()),
                                .firstIndex = static_cast<int>(_indices.size())});
        }
    };
    if (sprite) {
        const Placement& placement = Service<Atlas>().Place(sprite, scale);
        useTexture(placement.texture);
        _region = placement.region;
        _canDrawPlain = placement.isShared;
    } else {
        // Plain shapes sample the white point of an atlas page, so they can stay with the last
        // batch's texture when that is a shared page. The region below has no size, so whatever uv
        // Put gets lands on that point.
        useTexture(_canDrawPlain ? _batches.back().texture : Service<Atlas>().FirstPage());
        _region = {Atlas::white, Atlas::white};
        _canDrawPlain = true;
    }
}

Pixel DrawList::Blended(Color color) const {
    Pixel pixel = Pixel::From(color).Premultiplied();
    // With premultiplied alpha, colour that covers nothing is simply added.
    pixel.a = additive ? 0 : pixel.a;
    return pixel;
}

void DrawList::Put(Vec2 position, Pixel color, Vec2 uv) {
    const Vec2 pixel = transform.Point(position);
    // Flips y, as SDL counts from the top: 100 on 720 rows becomes 620. Clamping uv keeps corners
    // inside the sprite's region, away from its neighbours in the atlas.
    _vertices.push_back(
        {{pixel.x, _targetSize.y - pixel.y}, color, _region.min + _region.Size() * glm::clamp(uv, 0.f, 1.f)});
}

// Expects the vertices put since the last Join to belong to these indices, which count from the
// first of them. After a quad of 4 vertices, the next quad's 0, 1, 2 are stored as 4, 5, 6.
void DrawList::Join(std::span<const int> indices) {
    Batch& batch = _batches.back();
    const auto isNearAHole = [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        Rect bounds = Rect::Empty();
        for (const Vertex* corner : {&a, &b, &c}) {
            bounds.Include(corner->position);
        }
        return std::ranges::any_of(_holes, [&](const Hole& hole) { return hole.bounds.Overlaps(bounds); });
    };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Looked up again for each triangle, as vertices added around a hole can move the storage.
        const Vertex* put = &_vertices[batch.firstVertex + batch.vertexCount];
        const Vertex& a = put[indices[i]];
        const Vertex& b = put[indices[i + 1]];
        const Vertex& c = put[indices[i + 2]];
        // Most of what is drawn lies away from every hole, and keeps the vertices that it put.
        if (!_holes.empty() && isNearAHole(a, b, c)) {
            JoinAroundHoles({{a, b, c}, &_pool}, 0);
        } else {
            _indices.insert(_indices.end(),
                            {batch.vertexCount + indices[i], batch.vertexCount + indices[i + 1],
                             batch.vertexCount + indices[i + 2]});
        }
    }
    batch.vertexCount = static_cast<int>(_vertices.size()) - batch.firstVertex;
    batch.indexCount = static_cast<int>(_indices.size()) - batch.firstIndex;
}

void DrawList::PutQuad(const Slice& x, const Slice& y, Pixel color) {
    static constexpr int indices[] = {0, 1, 2, 0, 2, 3};
    Put({x.from, y.from}, color, {x.uvFrom, y.uvFrom});
    Put({x.to, y.from}, color, {x.uvTo, y.uvFrom});
    Put({x.to, y.to}, color, {x.uvTo, y.uvTo});
    Put({x.from, y.to}, color, {x.uvFrom, y.uvTo});
    Join(indices);
}

void DrawList::AddRect(const Rect& rect, Color color) {
    if (color.a > 0) {
        Use({}, 1);
        PutQuad({rect.min.x, rect.max.x}, {rect.min.y, rect.max.y}, Blended(color));
    }
}

// Splits one axis into near border, middle and far border, each trimmed to shown with uv to match.
// In sliced mode, 32 pixels with borders of 8 and a pixelSize of 0.1 on a rect from 0 to 4 give 0
// to 0.8, 0.8 to 3.2 and 3.2 to 4, with uv cuts at 0.25 and 0.75.
void DrawList::Cut(std::vector<Slice>& slices, int axis, const Sprite& sprite, const Rect& rect,
                   const SpriteStyle& style, const Rect& shown) {
    slices.clear();
    const auto add = [&](float from, float to, float uvFrom, float uvTo, float low, float high) {
        low = std::max({low, from, shown.min[axis]});
        high = std::min({high, to, shown.max[axis]});
        // An empty part divides by zero here, but it also fails low < high, so the slope goes
        // unused.
        const float slope = (uvTo - uvFrom) / (to - from);
        if (low < high) {
            slices.push_back({low, high, uvFrom + (low - from) * slope, uvTo - (to - high) * slope});
        }
    };

    const Border border = style.mode == DrawMode::Simple ? Border() : sprite.GetBorder();
    const float pixels = sprite.PixelSize()[axis];
    const float before = axis == 0 ? border.left : border.bottom;
    const float after = axis == 0 ? border.right : border.top;
    // Borders shrink together where the rect is too short for both: 8 and 8 pixels on a length of
    // 1 get 1 / 16 a pixel. Without borders the division gives infinity and pixelSize stands.
    const float borderScale = std::min(style.pixelSize, rect.Size()[axis] / (before + after));
    const float from = rect.min[axis] + before * borderScale;
    const float to = rect.max[axis] - after * borderScale;
    const float uvFrom = before / pixels;
    const float uvTo = 1 - after / pixels;

    add(rect.min[axis], from, 0, uvFrom, -infinity, infinity);
    const float tile = std::max((pixels - before - after) * style.pixelSize, shown.Size()[axis] / mostTiles);
    const float period = style.mode == DrawMode::Tiled ? tile : to - from;
    if (style.mode != DrawMode::Tiled && style.offset[axis] == 0) {
        add(from, to, uvFrom, uvTo, from, to);
    } else if (period > 0) {
        // An offset slides the picture and wraps it: 0.25 on a middle from 0 to 4 starts at -1, so
        // the pieces -1 to 3 and 3 to 7 are trimmed to 0 to 3 and 3 to 4.
        const float origin = from - glm::fract(style.offset[axis]) * period;
        const float first = std::floor((std::max(from, shown.min[axis]) - origin) / period);
        const float count =
            std::min((std::min(to, shown.max[axis]) - origin) / period - first, mostTiles + 1);
        for (int i = 0; i < count; ++i) {
            add(origin + (first + i) * period, origin + (first + i + 1) * period, uvFrom, uvTo, from, to);
        }
    }
    add(to, rect.max[axis], uvTo, 1, -infinity, infinity);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) {
    if (!sprite || !(style.color.a > 0) || !HasArea(rect) ||
        !transform.Bounds(rect).Overlaps(_clips.back())) {
        return;
    }
    Rect shown = style.crop ? rect.Intersection(*style.crop) : rect;
    if (style.mode == DrawMode::Tiled) {
        // Tiles out of view are not made, and the limit in Cut then applies to what is seen.
        shown = shown.Intersection(VisibleArea());
    }
    if (!HasArea(shown)) {
        return;
    }
    const bool isStretched =
        style.mode == DrawMode::Simple || (style.mode == DrawMode::Sliced && sprite.GetBorder() == Border());
    const Vec2 pixel = isStretched ? rect.Size() / sprite.PixelSize() : Vec2(style.pixelSize);
    // Screen pixels per picture pixel: 64 pixels over 2 units at 48 pixels a unit give 2 / 64 * 48
    // = 1.5.
    const float scale = std::max(pixel.x * Length(transform.x), pixel.y * Length(transform.y));
    Use(sprite, scale * style.detail);

    const Pixel color = Blended(style.color);
    Cut(_columns, 0, sprite, rect, style, shown);
    Cut(_rows, 1, sprite, rect, style, shown);
    for (const Slice& row : _rows) {
        for (const Slice& column : _columns) {
            PutQuad(column, row, color);
        }
    }
}

void DrawList::AddTriangles(std::span<const Corner> corners, std::span<const int> indices,
                            const Sprite& sprite) {
    if (indices.size() < 3) {
        return;
    }
    // The first triangle shows how large the picture comes out.
    float scale = 0;
    for (int i = 0; sprite && i < 3; ++i) {
        const Corner& a = corners[indices[i]];
        const Corner& b = corners[indices[(i + 1) % 3]];
        // An edge whose ends share a uv would divide by zero.
        if (a.uv != b.uv) {
            scale = std::max(scale, Length(transform.Vector(b.position - a.position)) /
                                        Length((b.uv - a.uv) * sprite.PixelSize()));
        }
    }
    Use(sprite, scale > 0 ? scale : 1);
    for (const Corner& corner : corners) {
        Put(corner.position, Blended(corner.color), corner.uv);
    }
    Join(indices);
}

void DrawList::AddMesh(const Mesh& mesh, Color tint, const Sprite& sprite, float spriteScale) {
    const float scale = PixelScale();
    if (!(scale > 0 && tint.a > 0)) {
        return;
    }
    const Rect visible = VisibleArea();
    const Pixel color = Blended(tint);
    // Additive white has alpha 0, so it counts as tinted and clears the vertices' alpha.
    const bool isTinted = color != Pixel::From(Color::White());
    const float pixel = 1 / scale;
    for (const Mesh::Section& section : mesh.Sections()) {
        if (section.bounds.Overlaps(visible)) {
            Use(sprite, scale * spriteScale);
            for (const Mesh::Vertex& vertex : mesh.Vertices(section)) {
                // The fringe is measured in screen pixels, so it keeps its width at any zoom.
                Put(vertex.position + vertex.fringe * pixel, isTinted ? vertex.color * color : vertex.color,
                    vertex.uv);
            }
            Join(mesh.Indices(section));
        }
    }
}

void DrawList::AddPolyline(std::span<const Vec2> points, Stroke stroke) {
    if (const std::optional<Color> tint = PolylineMesh(points, stroke, PixelScale(), _scratch)) {
        AddMesh(_scratch, *tint);
    }
}

std::optional<Color> DrawList::PolylineMesh(std::span<const Vec2> points, Stroke stroke, float pixelScale,
                                            Mesh& mesh) {
    mesh.Clear();
    // A line thinner than a pixel is drawn fainter instead.
    const float coverage = std::min(stroke.width * pixelScale, 1.f);
    if (!(coverage > 0)) {
        return std::nullopt;
    }
    // A width of 0.01 at 50 pixels a unit has a coverage of 0.5, so it is drawn 0.02 wide, a full
    // pixel, at half alpha.
    stroke.width /= coverage;
    mesh.AddStroke(points, stroke);
    return Color::White().WithAlpha(coverage);
}

}  // namespace engine
