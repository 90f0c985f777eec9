#pragma once

#include "drive/driver.h"

namespace drive {

/// Time, scenes, objects and their values.
void DefineSceneCommands(Driver& driver);
/// The tree, the hash and pictures.
void DefineReportCommands(Driver& driver);

}  // namespace drive
