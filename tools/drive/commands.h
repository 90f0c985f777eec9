#pragma once

#include "drive/driver.h"

namespace drive {

/// Time, scenes, objects and their values.
void DefineSceneCommands(Driver& driver);
/// Keys, gamepads, fingers and typing.
void DefineInputCommands(Driver& driver);
/// The tree, the hash and pictures.
void DefineReportCommands(Driver& driver);

}  // namespace drive
