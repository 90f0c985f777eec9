/*
 * Undo and redo for changes to one terrain point. Each command stores the old point and the
 * editing state when it is recorded; the newer ones are read from the terrain only at undo. Step
 * drives both directions: Apply changes the outline, then the editing state and the selection are
 * restored.
 */
#include "game/editor/terrain/terrain_commands.h"

#include "game/editor/edit_map.h"
#include "game/editor/terrain/terrain_unit.h"

void TerrainCommand::Add(std::unique_ptr<TerrainCommand> command, const TerrainUnit& terrain, int index,
                         const Spline::Point& point, std::string description) {
    command->_index = index;
    command->_point = point;
    command->_inShowTerrainPoint = terrain.inShowTerrainPoint();
    UnitCommand::Add(std::move(command), terrain.id, std::move(description));
}

void TerrainCommand::Step(bool undoing) {
    auto* terrain = dynamic_cast<TerrainUnit*>(Unit());
    // The flag is cleared on every step and set again only after success, so a redo runs only
    // after an undo that worked, when the values it needs have been filled in.
    const bool canRedo = std::exchange(_wasUndone, false);
    if (!terrain || !(undoing || canRedo) || !Apply(*terrain, undoing)) {
        return;
    }
    _wasUndone = undoing;
    if (undoing) {
        _newInShowTerrainPoint = terrain->inShowTerrainPoint();
    }
    // SetEditingPoints resets the selection to 0 when the state changes, so the index is kept
    // across it.
    const int selected = terrain->PointIndex();
    terrain->SetEditingPoints(undoing ? _inShowTerrainPoint : _newInShowTerrainPoint);
    terrain->SetPointIndex(selected);
    // Which of its two panels is the right one may have changed.
    EditMap::Instance().FocusEditUnit(*terrain, false);
}

bool TerrainCommand::Exchange(TerrainUnit& terrain, bool undoing) {
    if (_index >= terrain.PointCount()) {
        return false;
    }
    if (undoing) {
        _newPoint = terrain.Point(_index);
    }
    terrain.ReplacePoint(_index, undoing ? _point : _newPoint);
    return true;
}

bool TerrainCommand::TakeOut(TerrainUnit& terrain) {
    if (_index >= terrain.PointCount() || terrain.PointCount() <= TerrainUnit::fewestPoints) {
        return false;
    }
    // Copied before it is erased, since PutBack inserts this copy.
    _point = terrain.Point(_index);
    terrain.ErasePoint(_index);
    return true;
}

bool TerrainCommand::PutBack(TerrainUnit& terrain) const {
    // An index equal to the count is allowed and appends: with 5 points, 5 goes in at the end and
    // 6 is refused.
    if (_index > terrain.PointCount() || terrain.PointCount() >= TerrainUnit::mostPoints) {
        return false;
    }
    terrain.InsertPoint(_index, _point);
    return true;
}

void TerrainAddPointCommand::Record(const TerrainUnit& terrain, int index) {
    Add(std::make_unique<TerrainAddPointCommand>(), terrain, index, terrain.Point(index), "撤销添加点");
}

void TerrainDeletePointCommand::Record(const TerrainUnit& terrain, int index) {
    Add(std::make_unique<TerrainDeletePointCommand>(), terrain, index, terrain.Point(index), "撤销删除点");
}

void TerrainChangePointModeCommand::Record(const TerrainUnit& terrain, int index) {
    Add(std::make_unique<TerrainChangePointModeCommand>(), terrain, index, terrain.Point(index),
        "撤销点模式");
}

// Called after the move, so the old point has to be passed in. The description gives both places
// in world coordinates.
void TerrainPositionCommand::SetSpine(const TerrainUnit& terrain, int index, const Spline::Point& before) {
    const auto inWorld = [&terrain](const Spline::Point& point) {
        const Vec3 place = terrain.transform->TransformPoint(point.position);
        return fmt::format("({:.2f}, {:.2f}, {:.2f})", place.x, place.y, place.z);
    };
    Add(std::make_unique<TerrainPositionCommand>(), terrain, index, before,
        inWorld(before) + "地形点移动到" + inWorld(terrain.Point(index)));
}
