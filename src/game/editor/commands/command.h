#pragma once

#include <string>

/// One change to the map that can be undone and redone. It names its unit by id, since undoing other commands
/// may remove that unit and make it again; where there is no such unit, it changes nothing.
class Command {
public:
    virtual ~Command() = default;
    virtual void Undo() {}
    virtual void Redo() {}

    std::string description;  ///< For debugging.
};
