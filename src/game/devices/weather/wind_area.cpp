/*
 * Pushes exposed gas along the area's x axis, and tells boxes that cast a wind shadow which way it
 * blows. The trigger handlers test for an exposed drop first; on entry and exit, other colliders
 * are then tried as shadow casters. Awake notes the camera's smoothing, which is changed while a
 * drop is blown and given back by PlayerOutArea.
 */
#include "game/devices/weather/wind_area.h"

#include "engine/physics/body.h"
#include "game/devices/weather/shadow_caster.h"
#include "game/level/camera_follow_2d.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float smoothingInWind = 5;

// Null for anything but a player that is gas and outside the wind masks, so callers need no
// further test.
PlayerFSM* ExposedGas(const Collider& collider) {
    PlayerFSM* drop = PlayerFSM::Of(collider);
    return drop && drop->Is(StateType::Gas) && drop->IsNotInWindMask() ? drop : nullptr;
}

void SetCameraSmoothing(float smoothing) {
    if (CameraFollow2D* follower = CameraFollow2D::Existing()) {
        follower->smoothing = smoothing;
    }
}

void StartBlowing(PlayerFSM& drop) {
    drop.parameter.isWindArea = true;
    SetCameraSmoothing(smoothingInWind);
}

}  // namespace

void WindArea::Describe(Type<WindArea>& type) {
    REFLECT(type, windForce, startCameraSmoothing, PlayerOutArea);
}

void WindArea::Awake() {
    if (const CameraFollow2D* follower = CameraFollow2D::Existing()) {
        startCameraSmoothing = follower->smoothing;
    }
}

void WindArea::OnTriggerEnter(Collider& other) {
    if (PlayerFSM* drop = ExposedGas(other)) {
        StartBlowing(*drop);
    } else if (Box* box = ShadowCasterOf(other)) {
        box->SetWindDir(transform->Right());
    }
}

void WindArea::OnTriggerStay(Collider& other) {
    if (PlayerFSM* drop = ExposedGas(other)) {
        drop->parameter.rb2D->AddForce(transform->Right() * windForce);
        // A drop can turn to gas or leave a mask while already inside, with no new enter event.
        // The flag lets this late start happen once, and not at each step.
        if (!drop->parameter.isWindArea) {
            StartBlowing(*drop);
        }
    }
}

void WindArea::OnTriggerExit(Collider& other) {
    if (PlayerFSM* drop = ExposedGas(other)) {
        drop->parameter.isWindArea = false;
        PlayerOutArea();
    } else if (Box* box = ShadowCasterOf(other)) {
        box->LeaveWindMask();
    }
}

void WindArea::PlayerOutArea() {
    SetCameraSmoothing(startCameraSmoothing);
}
