/*
 * Registers the input components, so that the engine's component system knows their types.
 */
#include "engine/components.h"

#include "engine/input/haptic_source.h"
#include "engine/input/player_input_manager.h"
#include "engine/scene/component_type.h"

namespace engine {

void RegisterInputComponents() {
    Register<HapticSource, PlayerInput, PlayerInputManager>();
}

}  // namespace engine
