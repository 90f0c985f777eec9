#pragma once

#include "drive/driver.h"

namespace drive {

/// Time, scenes, objects and their values.
void DefineSceneCommands(Driver& driver);
/// Keys, gamepads, fingers and typing.
void DefineInputCommands(Driver& driver);
/// Random input.
void DefineMonkeyCommand(Driver& driver);
/// The tree, the hash and pictures.
void DefineReportCommands(Driver& driver);

/// A finger goes down, moves in that many frames, and lifts.
void Stroke(Driver& driver, engine::Vec2 from, engine::Vec2 to, int moves);

}  // namespace drive
