/*
 * Registers the film player as a component type of the engine.
 */
#include "engine/components.h"

#include "engine/scene/component_type.h"
#include "engine/video/video_player.h"

namespace engine {

void RegisterVideoComponents() {
    Register<VideoPlayer>();
}

}  // namespace engine
