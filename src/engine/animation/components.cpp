/*
 * Registers `Animator` as a component type with the engine.
 */
#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"

namespace engine {

void RegisterAnimationComponents() {
    Register<Animator>();
}

}  // namespace engine
