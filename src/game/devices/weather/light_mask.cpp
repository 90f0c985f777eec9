/*
 * Recasts the block's shadow along a fixed angle in each frame, after the updates that may have
 * moved the block, and lists itself on the drops inside.
 */
#include "game/devices/weather/light_mask.h"

#include "engine/physics/collider.h"
#include "game/core/lists.h"
#include "game/player/player_fsm.h"

void LightMask::Describe(Type<LightMask>& type) {
    type.Base<ShapeMask>();
    REFLECT(type, lightAngle, maskHeight);
}

void LightMask::LateUpdate() {
    // The turn is undone before the shadow is built in this object's space.
    transform->SetAngle(0);
    ChangeDir(Direction(lightAngle), maskHeight);
}

void LightMask::OnTriggerEnter(Collider& other) {
    if (PlayerFSM* drop = PlayerFSM::Of(other)) {
        AddOnce(drop->LightMasks, this);
    }
}

void LightMask::OnTriggerExit(Collider& other) {
    if (PlayerFSM* drop = PlayerFSM::Of(other)) {
        std::erase(drop->LightMasks, this);
    }
}
