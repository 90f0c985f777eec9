#pragma once

#include "engine/geometry/spline.h"
#include "game/editor/commands/unit_commands.h"

class TerrainUnit;

/// A command about one point of a terrain. Undoing brings back point editing as it was at the time, and
/// redoing as it was before the undo. Where the point no longer exists, it changes nothing.
class TerrainCommand : public UnitCommand {
public:
    void Undo() final { Step(true); }
    void Redo() final { Step(false); }

protected:
    static void Add(std::unique_ptr<TerrainCommand> command, const TerrainUnit& terrain, int index,
                    const Spline::Point& point, std::string description);

    /// False where it could not be done.
    virtual bool Apply(TerrainUnit& terrain, bool undoing) { return Exchange(terrain, undoing); }
    bool TakeOut(TerrainUnit& terrain);
    bool PutBack(TerrainUnit& terrain) const;

private:
    void Step(bool undoing);
    bool Exchange(TerrainUnit& terrain, bool undoing);

    int _index = 0;
    Spline::Point _point;     ///< Before the change; or the one that is out of the outline.
    Spline::Point _newPoint;  ///< Before the last undo.
    bool _inShowTerrainPoint = false;
    bool _newInShowTerrainPoint = false;
    bool _wasUndone = false;
};

/// A point was added.
class TerrainAddPointCommand final : public TerrainCommand {
public:
    static void Record(const TerrainUnit& terrain, int index);

private:
    bool Apply(TerrainUnit& terrain, bool undoing) override {
        return undoing ? TakeOut(terrain) : PutBack(terrain);
    }
};

/// A point is about to be removed.
class TerrainDeletePointCommand final : public TerrainCommand {
public:
    static void Record(const TerrainUnit& terrain, int index);

private:
    bool Apply(TerrainUnit& terrain, bool undoing) override {
        return undoing ? PutBack(terrain) : TakeOut(terrain);
    }
};

/// A point is about to become straight or curved.
class TerrainChangePointModeCommand final : public TerrainCommand {
public:
    static void Record(const TerrainUnit& terrain, int index);
};

/// A point was moved.
class TerrainPositionCommand final : public TerrainCommand {
public:
    static void SetSpine(const TerrainUnit& terrain, int index, const Spline::Point& before);
};
