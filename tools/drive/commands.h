#pragma once

#include "drive/driver.h"

namespace drive {

/// Time, scenes, objects and their values.
void DefineSceneCommands(Driver& driver);

}  // namespace drive
