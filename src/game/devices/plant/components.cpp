/*
 * Registers the plant components in one call, the trigger of the checkpoint among them.
 */
#include "game/components.h"

#include "game/devices/plant/clone_plant.h"
#include "game/devices/plant/reborn_position.h"
#include "game/devices/plant/tree_grow_up.h"

void RegisterPlantComponents() {
    Register<ClonePlant, RebornPosition, RebornPositionTrigger, TreeGrowUp>();
}
