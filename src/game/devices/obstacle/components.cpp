/*
 * Registers the obstacle component types in a single call; a new type in this group has to join
 * the list.
 */
#include "game/components.h"

#include "game/devices/obstacle/box.h"
#include "game/devices/obstacle/cola_monster.h"
#include "game/devices/obstacle/explode_on_collision.h"
#include "game/devices/obstacle/polluting_gas.h"
#include "game/devices/obstacle/rubbish.h"
#include "game/devices/obstacle/vanish_delay.h"

void RegisterObstacleComponents() {
    Register<Box, ColaMonster, ExplodeOnCollision, PollutingGas, Rubbish, VanishDelay>();
}
