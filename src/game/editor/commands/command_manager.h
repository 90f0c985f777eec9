#pragma once

#include <list>

#include "game/core/singletons.h"
#include "game/editor/commands/command.h"

/// The editor's undo and redo lists. Recording a command leaves the redo list as it is; a mode switch empties
/// only the undo list.
class CommandManager : public SceneSingleton<CommandManager> {
public:
    int maxCommandCount = 50;  ///< Tested before a command is added, so the list holds one more.

    static void Describe(Type<CommandManager>& type);
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void AddCommand(std::unique_ptr<Command> command);
    /// These two work only in edit mode, and not in the middle of a drag or a load.
    void Undo();
    void Redo();
    int UndoCount() const { return static_cast<int>(UndoCommandList.size()); }
    int RedoCount() const { return static_cast<int>(RedoCommandList.size()); }

private:
    void OnModeChange(bool /*editMode*/) { UndoCommandList.clear(); }

    std::list<std::unique_ptr<Command>> UndoCommandList;  ///< The latest last, in both.
    std::list<std::unique_ptr<Command>> RedoCommandList;
};
