/*
 * Registers the spring mushroom and both switch mushrooms as component types in one call.
 */
#include "game/components.h"

#include "game/devices/mushroom/spring_mushroom.h"
#include "game/devices/mushroom/switch_mushroom.h"
#include "game/devices/mushroom/switch_mushroom_v2.h"

void RegisterMushroomComponents() {
    Register<SpringMushroom, SwitchMushroom, SwitchMushroomV2>();
}
