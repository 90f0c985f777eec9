/*
 * Draws the inside of a Spline's rings, as a plain fill or, given a style or a fill, as a
 * TerrainMesh. Both drawing methods go through Prepare, which rebuilds the mesh in world space
 * only when what it was built from has changed.
 */
#include "engine/render/spline_renderer.h"

#include "engine/geometry/spline.h"
#include "engine/render/draw_list.h"
#include "engine/render/terrain_mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Defined here, where TerrainMesh is a complete type, as destroying the owned mesh requires.
SplineRenderer::SplineRenderer() = default;
SplineRenderer::~SplineRenderer() = default;

void SplineRenderer::Describe(Type<SplineRenderer>& type) {
    type.Base<Renderer>();
    REFLECT(type, color, style, fill, showPlants, plantLayer, bareAreas, additive);
}

const Spline* SplineRenderer::FindSpline() const {
    if (!_spline) {
        _spline = GetComponent<Spline>();
    }
    return _spline.Get();
}

Rect SplineRenderer::Bounds() const {
    constexpr float plantHeight = 1;
    const Spline* spline = FindSpline();
    if (!spline || spline->Rings().empty()) {
        return Rect::Empty();
    }
    // The rings are walked once per spline version; a mere move only puts the kept local box
    // through the matrix again.
    if (std::exchange(_boundsVersion, spline->Version()) != spline->Version()) {
        _localBounds = Rect::Empty();
        for (const Ring& ring : spline->Rings()) {
            std::ranges::for_each(ring, [&](Vec2 point) { _localBounds.Include(point); });
        }
    }
    return transform->Matrix().Bounds(_localBounds).Grown(style ? plantHeight : 0);
}

void SplineRenderer::Rebuild(const Spline& spline) {
    const Affine& toWorld = transform->Matrix();
    std::vector<Ring> rings = spline.Rings();
    for (Ring& ring : rings) {
        for (Vec2& point : ring) {
            point = toWorld.Point(point);
        }
        // Mirroring turns the winding round, and reversing the points restores it.
        if (toWorld.IsMirrored()) {
            std::ranges::reverse(ring);
        }
    }
    _toLocal = toWorld.Inverse();
    _builtBareAreas = bareAreas;
    _plain.Clear();
    _terrain.reset();
    if (!style && !fill) {
        _plain.AddFill(rings, Color::White());
        return;
    }
    TerrainStyle look =
        style ? *style : TerrainStyle{.deepTint = Color::White(), .outlineWidth = 0, .mossThickness = 0};
    if (fill) {
        look.fill = fill;
    }
    std::vector<Rect> bare;
    // On a turned object this is the upright box around the area, so it covers more than the area
    // itself.
    for (const Rect& area : bareAreas) {
        bare.push_back(toWorld.Bounds(area));
    }
    _terrain = std::make_unique<TerrainMesh>(std::move(rings), std::move(look), bare);
}

// Needs a Spline to be there. Position and rotation are not part of the source, so moving or
// turning the object rebuilds nothing, but scaling it does.
void SplineRenderer::Prepare(DrawList& list) {
    const Spline& spline = *FindSpline();
    const Source source{spline.Version(), transform->Scale(), style ? &*style : nullptr, fill};
    if (std::exchange(_source, source) != source || _builtBareAreas != bareAreas) {
        Rebuild(spline);
    }
    // The mesh holds world points from when it was built. _toLocal takes them back to local space,
    // and the object's present transform then carries them along.
    list.transform = list.transform * _toLocal;
    list.additive = additive;
}

void SplineRenderer::DrawRear(DrawList& list) {
    Prepare(list);
    // Needs a terrain, which Rebuild makes only with a style or a fill.
    _terrain->DrawPlants(list, color);
}

void SplineRenderer::Draw(DrawList& list, const Camera&) {
    Prepare(list);
    if (_terrain) {
        _terrain->Draw(list, color);
    } else {
        list.AddMesh(_plain, color);
    }
}

}  // namespace engine
