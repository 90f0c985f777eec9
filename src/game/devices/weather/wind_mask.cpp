/*
 * Keeps a shadow shape pointing along the wind, and tells each drop when it enters or leaves that
 * shape.
 */
#include "game/devices/weather/wind_mask.h"

#include "engine/physics/collider.h"
#include "game/player/player_fsm.h"

void WindMask::Describe(Type<WindMask>& type) {
    type.Base<ShapeMask>();
    REFLECT(type, windDir, maskHeight, SetDir, ChangeWindDir);
}

void WindMask::SetDir(Vec2 dir) {
    windDir = dir;
    ChangeWindDir();
}

void WindMask::ChangeWindDir() {
    // The angle is cleared before the shape is directed. LateUpdate repeats this, so a turn given
    // to the object in between does not last.
    transform->SetAngle(0);
    ChangeDir(windDir, maskHeight);
}

void WindMask::OnTriggerEnter(Collider& other) {
    if (PlayerFSM* drop = PlayerFSM::Of(other)) {
        drop->EnterWindMask();
    }
}

void WindMask::OnTriggerExit(Collider& other) {
    if (PlayerFSM* drop = PlayerFSM::Of(other)) {
        drop->LeaveWindMask();
    }
}
