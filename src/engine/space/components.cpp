/*
 * Registers `Tilt` with the component system, and does nothing else.
 */
#include "engine/components.h"

#include "engine/scene/component_type.h"
#include "engine/space/rotation.h"

namespace engine {

void RegisterSpaceComponents() {
    Register<Tilt>();
}

}  // namespace engine
