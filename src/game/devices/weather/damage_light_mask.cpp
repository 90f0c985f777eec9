/*
 * Adds itself to a drop's list of such zones on entry and takes itself off on exit, leaving the
 * drop to consult it.
 */
#include "game/devices/weather/damage_light_mask.h"

#include "engine/physics/collider.h"
#include "game/core/lists.h"
#include "game/player/player_fsm.h"

void DamageLightMask::OnTriggerEnter(Collider& other) {
    if (PlayerFSM* drop = PlayerFSM::Of(other)) {
        AddOnce(drop->DamageLightMasks, this);
    }
}

void DamageLightMask::OnTriggerExit(Collider& other) {
    if (PlayerFSM* drop = PlayerFSM::Of(other)) {
        std::erase(drop->DamageLightMasks, this);
    }
}
