#pragma once

#include "game/editor/commands/command.h"
#include "game/editor/edit_unit.h"

/// A command about one unit. The static `Record` and `Execute` make one, and put it on the undo list.
class UnitCommand : public Command {
protected:
    EditUnit* Unit() const;
    /// Hands the command to the command manager.
    static void Add(std::unique_ptr<UnitCommand> command, int unitId, std::string description);

    int _editUnitId = -1;
};

/// What making and removing a unit share: the unit is kept whole, so that it can come back.
class ExistenceCommand : public UnitCommand {
protected:
    void Keep(EditUnit& unit);
    void Remove();
    void Restore() const;

private:
    EditUnitType _editUnitType = EditUnitType::None;
    Vec3 _oldPos{0};
    UnitRecord _data;
};

/// A unit was dragged out of the palette.
class CreatEditUnitCommand final : public ExistenceCommand {
public:
    static void Record(const EditUnit& unit);
    void Undo() override { Remove(); }
    void Redo() override { Restore(); }
};

/// A unit is about to be removed.
class DestroyEditUnitCommand final : public ExistenceCommand {
public:
    static void Record(EditUnit& unit);
    void Undo() override { Restore(); }
    void Redo() override { Remove(); }
};

/// A panel is about to change a unit's record.
class OnChangeDetailUICommand final : public UnitCommand {
public:
    static void Record(EditUnit& unit);
    void Undo() override;
    void Redo() override { Apply(_newSaveData); }

private:
    void Apply(const UnitRecord& record) const;

    UnitRecord _oriSaveData;
    UnitRecord _newSaveData;
};

/// A unit was moved.
class PositionCommand final : public UnitCommand {
public:
    static void Execute(int editUnitId, Vec3 oldPosition, Vec3 newPosition);
    void Undo() override;
    void Redo() override { MoveTo(newPosition); }

private:
    void MoveTo(Vec3 position) const;

    Vec3 oldPosition{0};
    Vec3 newPosition{0};
};

/// A unit was turned with its handle.
class RotationCommand final : public UnitCommand {
public:
    static void Execute(int editUnitId, float oldValue, float newValue);
    void Undo() override { TurnTo(oldValue); }
    void Redo() override { TurnTo(newValue); }

private:
    void TurnTo(float angle) const;

    float oldValue = 0;
    float newValue = 0;
};
