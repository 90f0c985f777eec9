#pragma once

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/reflection/event.h"
#include "engine/scene/scene.h"

// Every game header starts from here. The game's classes live in the global namespace, and use the engine's
// names bare.
using namespace engine;
