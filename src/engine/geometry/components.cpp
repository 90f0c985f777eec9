/*
 * Registers `Spline` as a component type, through one plain function.
 */
#include "engine/components.h"

#include "engine/geometry/spline.h"
#include "engine/scene/component_type.h"

namespace engine {

void RegisterGeometryComponents() {
    Register<Spline>();
}

}  // namespace engine
