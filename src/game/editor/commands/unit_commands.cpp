/*
 * Implements the undoable changes to single units: making, removing, editing, moving and turning
 * them. A static Record or Execute fills a command and hands it through Add to the command
 * manager, which later calls Undo and Redo. Each of these looks its unit up by id, changes it
 * through the editor, and refreshes the handle, the focus or the detail panel.
 */
#include "game/editor/commands/unit_commands.h"

#include "game/editor/commands/command_manager.h"
#include "game/editor/edit_map.h"
#include "game/editor/screens/edit_ui.h"

namespace {

// Needed after a move or a turn, so that the handle and the open panel match the unit again.
void ShowChange() {
    EditMap::Instance().ShowOrHideHandle(true);
    EditUI::Instance().UpdateDetailUI();
}

}  // namespace

EditUnit* UnitCommand::Unit() const {
    // Looked up at each use, since a stored pointer would dangle once the unit had been removed
    // and made again.
    return EditMap::Instance().ReturnEditUnitById(_editUnitId);
}

void UnitCommand::Add(std::unique_ptr<UnitCommand> command, int unitId, std::string description) {
    // The id and description are set first, because the command belongs to the manager after the
    // last line.
    command->_editUnitId = unitId;
    command->description = std::move(description);
    CommandManager::Instance().AddCommand(std::move(command));
}

// Takes the three things that Restore needs to build the unit again: its type, position and
// record.
void ExistenceCommand::Keep(EditUnit& unit) {
    _editUnitType = unit.editUnitType;
    _oldPos = unit.transform->Position();
    _data = EditMap::GetEditUnitSaveData(unit);
}

void ExistenceCommand::Remove() {
    // The player's unit is left in place, so undoing its creation changes nothing.
    if (EditUnit* unit = Unit(); unit && unit->editUnitType != EditUnitType::Player) {
        // The unit must be read before it is removed. Taking it afresh also lets a later Restore
        // bring back edits made since the last time.
        Keep(*unit);
        EditMap::Instance().RemoveEditUnit(unit);
        EditUI::Instance().UpdateDetailUI();
    }
}

void ExistenceCommand::Restore() const {
    // The redo list outlives loads, so the id may be in use again, or the unit may never have been seen.
    EditMap& editor = EditMap::Instance();
    if (!Unit() && _editUnitType != EditUnitType::None) {
        // The old id is handed on, so that other commands that name it can find the rebuilt unit.
        editor.FocusEditUnit(*editor.CreateEditUnitByData(_editUnitId, _editUnitType, _oldPos, _data, true),
                             false);
    }
}

void CreatEditUnitCommand::Record(const EditUnit& unit) {
    // Nothing but the id is stored here; the unit itself is kept when Undo removes it.
    Add(std::make_unique<CreatEditUnitCommand>(), unit.id, fmt::format("撤销生成{0}", unit.id));
}

void DestroyEditUnitCommand::Record(EditUnit& unit) {
    auto command = std::make_unique<DestroyEditUnitCommand>();
    // Undo is the first step to run on this command and has to restore, so the unit is kept now,
    // while it still exists.
    command->Keep(unit);
    Add(std::move(command), unit.id, fmt::format("撤销移除{0}", unit.id));
}

void OnChangeDetailUICommand::Record(EditUnit& unit) {
    auto command = std::make_unique<OnChangeDetailUICommand>();
    // This holds the state to go back to, so the call must come before the panel's change.
    command->_oriSaveData = EditMap::GetEditUnitSaveData(unit);
    Add(std::move(command), unit.id,
        fmt::format("改变{0}:{1}的ui参数{2}", unit.object->name, EnumName(unit.editUnitType), unit.id));
}

void OnChangeDetailUICommand::Undo() {
    if (EditUnit* unit = Unit()) {
        // The new state is read as late as this, so it includes what the panel changed after
        // Record. Redo relies on it, and a command reaches the redo list through Undo.
        _newSaveData = EditMap::GetEditUnitSaveData(*unit);
        Apply(_oriSaveData);
    }
}

void OnChangeDetailUICommand::Apply(const UnitRecord& record) const {
    if (EditUnit* unit = Unit()) {
        EditMap::UpdateEditUnitByData(unit, record, true);
        EditMap::Instance().FocusEditUnit(*unit, false);
    }
}

// Records a move without making it; the unit's position is left to the caller.
void PositionCommand::Execute(int editUnitId, Vec3 oldPosition, Vec3 newPosition) {
    auto command = std::make_unique<PositionCommand>();
    command->oldPosition = oldPosition;
    command->newPosition = newPosition;
    Add(std::move(command), editUnitId,
        fmt::format("{}移动到{}", ToValue(oldPosition).Dump(), ToValue(newPosition).Dump()));
    EditMap::Instance().ShowOrHideHandle(true);
}

void PositionCommand::Undo() {
    if (const EditUnit* unit = Unit()) {
        // The unit's present place replaces the recorded one. If it was moved from x 1 to 3 and
        // then shifted to 4 without a command, undo gives 1 and redo gives 4.
        newPosition = unit->transform->Position();
        MoveTo(oldPosition);
    }
}

void PositionCommand::MoveTo(Vec3 position) const {
    if (const EditUnit* unit = Unit()) {
        unit->transform->SetPosition(position);
        ShowChange();
    }
}

// Records a turn and refreshes the display, but does not turn the unit. Unlike a move, its new
// value stays as given here, and Undo does not read it again.
void RotationCommand::Execute(int editUnitId, float oldValue, float newValue) {
    auto command = std::make_unique<RotationCommand>();
    command->oldValue = oldValue;
    command->newValue = newValue;
    Add(std::move(command), editUnitId, fmt::format("旋转到{}", newValue));
    ShowChange();
}

void RotationCommand::TurnTo(float angle) const {
    if (const EditUnit* unit = Unit()) {
        unit->transform->SetAngle(angle);
        // The open panel belongs to the focused unit, and would give the angle to that one.
        if (EditMap::Instance().currentEditUnit == unit) {
            EditUI::Instance().UpdateAngleData(angle);
        }
        ShowChange();
    }
}
