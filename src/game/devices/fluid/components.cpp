/*
 * Registers the fluid components in one call; WaterSwitchTrigger is declared by a header that
 * fluid_change_area_v2.h includes.
 */
#include "game/components.h"

#include "game/devices/fluid/fluid_change_area.h"
#include "game/devices/fluid/fluid_change_area_v2.h"
#include "game/devices/fluid/fluid_for_dead.h"
#include "game/devices/fluid/fluid_for_player.h"
#include "game/devices/fluid/trigger_on_collision.h"

void RegisterFluidComponents() {
    Register<FluidForPlayer, FluidForDead, FluidChangeArea, FluidChangeAreaV2, WaterSwitchTrigger,
             TriggerOnCollision>();
}
