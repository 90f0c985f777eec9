/*
 * Moves commands between an undo list and a redo list, which own them. New commands enter through
 * AddCommand; Undo runs the latest and passes it to the redo list, and Redo runs it again and
 * passes it back. Between enabling and disabling, the manager also listens for the editor's mode
 * switches.
 */
#include "game/editor/commands/command_manager.h"

#include "engine/input/input.h"
#include "game/core/message_event_center.h"
#include "game/editor/edit_map.h"
#include "game/editor/save_map.h"

namespace {

/// The list's last command, taken out of it; null where there is none, or the editor is busy.
std::unique_ptr<Command> TakeLast(std::list<std::unique_ptr<Command>>& list) {
    const EditMap& editor = EditMap::Instance();
    if (list.empty() || !editor.isEdit || editor.isDrag || editor.Saver().IsLoading()) {
        return nullptr;
    }
    // Moving the pointer out leaves an empty entry behind, which has to be popped as well.
    std::unique_ptr<Command> command = std::move(list.back());
    list.pop_back();
    return command;
}

}  // namespace

void CommandManager::Describe(Type<CommandManager>& type) {
    REFLECT(type, maxCommandCount, Undo, Redo);
    type.Property<&CommandManager::UndoCount>("undoCount");
    type.Property<&CommandManager::RedoCount>("redoCount");
}

void CommandManager::OnEnable() {
    MessageEventCenter::AddListener(MessageType::EditorMapMessage, this, &CommandManager::OnModeChange);
}

void CommandManager::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::EditorMapMessage, this, &CommandManager::OnModeChange);
}

void CommandManager::Update() {
    static const Key control("Left Ctrl");
    static const Key z("Z");
    // Either key may complete the pair, but one of them must go down in this frame, so holding
    // both undoes a single step.
    if ((Input::IsKeyHeld(control) && Input::WentDown(z)) ||
        (Input::WentDown(control) && Input::IsKeyHeld(z))) {
        Undo();
    }
}

void CommandManager::AddCommand(std::unique_ptr<Command> command) {
    // With the default of 50, the 52nd command pushes out the oldest, which is at the front.
    if (UndoCount() > maxCommandCount) {
        UndoCommandList.pop_front();
    }
    UndoCommandList.push_back(std::move(command));
}

void CommandManager::Undo() {
    if (auto command = TakeLast(UndoCommandList)) {
        command->Undo();
        RedoCommandList.push_back(std::move(command));
    }
}

void CommandManager::Redo() {
    if (auto command = TakeLast(RedoCommandList)) {
        command->Redo();
        // Going back through AddCommand holds redone commands to the same limit.
        AddCommand(std::move(command));
    }
}
