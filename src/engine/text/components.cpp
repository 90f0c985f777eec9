/*
 * Registers WorldText with the component types when RegisterTextComponents is called.
 */
#include "engine/components.h"

#include "engine/scene/component_type.h"
#include "engine/text/world_text.h"

namespace engine {

void RegisterTextComponents() {
    Register<WorldText>();
}

}  // namespace engine
