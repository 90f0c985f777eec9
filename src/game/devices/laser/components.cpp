/*
 * Registers the laser's changer, receiver and emitter as component types in one call.
 */
#include "game/components.h"

#include "game/devices/laser/ray_change.h"
#include "game/devices/laser/ray_control.h"
#include "game/devices/laser/ray_emission.h"

void RegisterLaserComponents() {
    Register<RayChange, RayControl, RayEmission>();
}
