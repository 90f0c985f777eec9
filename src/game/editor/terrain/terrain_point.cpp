/*
 * Drags a terrain point by its handle. EnterDrag selects the point and keeps a copy of it,
 * StayDrag moves it without recording, and ExitDrag records one command if the point differs from
 * the copy.
 */
#include "game/editor/terrain/terrain_point.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/editor/edit_map.h"
#include "game/editor/screens/edit_ui.h"
#include "game/editor/terrain/terrain_commands.h"
#include "game/editor/terrain/terrain_unit.h"

void TerrainPoint::Describe(Type<TerrainPoint>& type) {
    REFLECT(type, index, PointColorMarker, isDragging, SetPointColor);
}

void TerrainPoint::Awake() {
    _terrain = GetComponentInParent<TerrainUnit>();
}

void TerrainPoint::LateUpdate() {
    constexpr float usualCameraSize = 8;
    // A camera size of 4 gives scale 0.5 and 16 gives 2, so the handle looks equally large at any
    // zoom.
    transform->SetLocalScale(Ref(Camera::Main())->orthographicSize / usualCameraSize);
}

void TerrainPoint::EnterDrag(Vec2 hitPoint) {
    EditMap& editor = EditMap::Instance();
    // The flag is shared through the editor, so a second handle cannot start while something is
    // being dragged.
    if (editor.isDrag) {
        return;
    }
    editor.isDrag = isDragging = true;
    _hasMoved = false;
    offset = Vec2(transform->Position()) - hitPoint;
    _pointBefore = _terrain->Point(index);
    _terrain->SetPointIndex(index);
    editor.FocusEditUnit(*_terrain, false);
}

void TerrainPoint::StayDrag() {
    constexpr float gridStep = 0.5f;
    if (!isDragging) {
        return;
    }
    _hasMoved = true;
    Vec3 wanted(EditMap::PointerInWorld() + offset, 0);
    if (EditMap::Instance().IsShowGrid()) {
        wanted = EditMap::GetGridPosition(wanted, gridStep);
    }
    Vec2 local = _terrain->transform->InverseTransformPoint(Vec2(wanted));
    TerrainUnit::pointRange.Repair(local);
    // A crowded place is skipped, and the point waits at the last one that was free.
    if (!_terrain->IsCrowded(local, index)) {
        Spline::Point point = _pointBefore;
        point.position = Vec3(local, point.position.z);
        _terrain->ReplacePoint(index, point);
        EditUI::Instance().UpdateDetailUI();
    }
}

void TerrainPoint::ExitDrag() {
    if (!isDragging) {
        return;
    }
    // Takes in the final pointer position before the drag is closed.
    if (_hasMoved) {
        StayDrag();
    }
    EditMap::Instance().isDrag = isDragging = false;
    if (_terrain->Point(index) != _pointBefore) {
        TerrainPositionCommand::SetSpine(*_terrain, index, _pointBefore);
    }
}

void TerrainPoint::SetPointColor(Color color) {
    if (PointColorMarker) {
        PointColorMarker->color = color;
    }
}
