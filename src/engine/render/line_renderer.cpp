/*
 * Turns points into world-space strokes whose meshes are kept between frames. `Draw` places the
 * path, compares it and the look with those of the last time, and marks the kept meshes as stale
 * if either differs. It then hands the whole path, or each visible dash, to `DrawPiece`, which
 * makes stale meshes again and adds them to the list. The list's transform must be set before the
 * look is built, as the pixel scale is part of it.
 */
#include "engine/render/line_renderer.h"

#include "engine/geometry/polygon.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float haloOpacity = 0.5f;
constexpr float coreShare = 0.45f;
constexpr float coreWhiteness = 0.85f;
constexpr float mostDashes = 4096;

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>();
    REFLECT(type, points, useWorldSpace, loop, width, startColor, endColor, roundEnds, dashLength, glow,
            additive);
    type.Property<&LineRenderer::GetColor, &LineRenderer::SetColor>("color");
}

Rect LineRenderer::Bounds() const {
    if (points.empty()) {
        return Rect::Empty();
    }
    const Rect bounds = BoundsOf(points);
    return (useWorldSpace ? bounds : transform->Matrix().Bounds(bounds)).Grown(width / 2 + glow);
}

void LineRenderer::Draw(DrawList& list, const Camera& camera) {
    const Affine toWorld = useWorldSpace ? Affine() : transform->DrawMatrix();
    _path.clear();
    for (const Vec2& point : points) {
        _path.push_back(toWorld.Point(point));
    }
    if (loop && !points.empty()) {
        _path.push_back(_path.front());
    }
    list.transform = camera.DrawMatrix();
    list.additive = additive;
    const Look look{loop, width, startColor, endColor, roundEnds, dashLength, glow, list.PixelScale()};
    // `additive` is not compared, because it is set on the list and does not alter a mesh.
    if (!(look == _look) || _path != _lookPath) {
        for (Kept& kept : _kept) {
            kept.isMade = false;
        }
        _look = look;
        _lookPath = _path;
    }
    if (dashLength > 0) {
        DrawDashes(list);
    } else {
        DrawPiece(list, 0, _path, startColor, endColor);
    }
}

void LineRenderer::DrawDashes(DrawList& list) {
    float total = 0;
    for (size_t i = 1; i < _path.size(); ++i) {
        total += Distance(_path[i - 1], _path[i]);
    }
    // An infinite or undefined length would give dash numbers that do not fit an int.
    if (!std::isfinite(total)) {
        return;
    }
    const Rect view = list.VisibleArea().Grown(width + glow);
    // One dash and one gap. On a very long line it grows, to hold the number of dashes to about
    // 4096: a length of 10000 gives at least 10000 / 4096 = 2.44.
    const float period = std::max(2 * dashLength, total / mostDashes);
    float start = 0;
    size_t piece = 0;
    for (size_t i = 1; i < _path.size(); ++i) {
        const float end = start + Distance(_path[i - 1], _path[i]);
        const Vec2 direction = Normalized(_path[i] - _path[i - 1]);
        // `piece` also counts dashes that are out of view, so a dash keeps its meshes while the
        // camera moves. A dash that crosses a corner becomes two pieces: with a period of 2 and a
        // corner at 2.5, the dash from 2 to 3 is drawn as 2 to 2.5 and 2.5 to 3.
        for (int dash = static_cast<int>(start / period); dash * period < end; ++dash, ++piece) {
            const float from = std::max(dash * period, start);
            const float to = std::min((dash + 0.5f) * period, end);
            const Vec2 ends[] = {_path[i - 1] + direction * (from - start),
                                 _path[i - 1] + direction * (to - start)};
            if (from < to && BoundsOf(ends).Overlaps(view)) {
                DrawPiece(list, piece, ends, Lerp(startColor, endColor, from / total),
                          Lerp(startColor, endColor, to / total));
            }
        }
        start = end;
    }
}

void LineRenderer::DrawPiece(DrawList& list, size_t index, std::span<const Vec2> piece, Color from,
                             Color to) {
    constexpr size_t strokes = 3;
    if (_kept.size() < (index + 1) * strokes) {
        _kept.resize((index + 1) * strokes);
    }
    const auto add = [&](size_t stroke, const Stroke& form) {
        Kept& kept = _kept[index * strokes + stroke];
        // Set even if the stroke proves too thin to see, so that the empty tint is remembered too.
        if (!std::exchange(kept.isMade, true)) {
            kept.tint = DrawList::PolylineMesh(piece, form, _look.pixelScale, kept.mesh);
        }
        if (kept.tint) {
            list.AddMesh(kept.mesh, *kept.tint);
        }
    };
    // A dash has two points and so stays open, even on a loop.
    const bool closed = loop && piece.size() > 2;
    if (glow > 0) {
        const auto halo = [](Color color) { return color.WithAlpha(color.a * haloOpacity); };
        add(0, {width + 2 * glow, halo(from), halo(to), closed, true, 1});
    }
    add(1, {width, from, to, closed, roundEnds});
    if (glow > 0) {
        const auto core = [](Color color) {
            return Lerp(color, Color::White().WithAlpha(color.a), coreWhiteness);
        };
        add(2, {width * coreShare, core(from), core(to), closed, roundEnds});
    }
}

}  // namespace engine
