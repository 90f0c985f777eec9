/*
 * Applies the effects of water to a drop that crosses its boundary, and records them as flags in
 * the drop's parameters. Entry and exit both report this collider to the drop, through EnterWater
 * and LeaveWater, and the effects depend on whether the drop is under water apart from this
 * crossing.
 */
#include "game/devices/fluid/fluid_for_player.h"

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "game/controls/controller_moving_event.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float icePlunge = 1;
/// A drop that leaves less than this far below the surface has left through it.
constexpr float surfaceDepth = 1;

void RecolourButtons() {
    if (ControllerMovingEvent* controls = ControllerMovingEvent::Existing()) {
        controls->SetButtonColor();
    }
}

}  // namespace

void FluidForPlayer::Describe(Type<FluidForPlayer>& type) {
    REFLECT(type, canLeaveJump, isUnderWater, _healthToAdd, jumpLeaveWater);
}

void FluidForPlayer::Awake() {
    boxCollider = GetComponent<BoxCollider>();
    _catchCollider2D = GetComponent<Collider>();
}

void FluidForPlayer::OnTriggerEnter(Collider& other) {
    PlayerFSM* drop = PlayerFSM::Of(other);
    if (!drop) {
        return;
    }
    isUnderWater = true;
    // Asked before EnterWater, so a drop that is already under water, as where two waters overlap,
    // is not healed or plunged a second time.
    if (drop->IsNotUnderWater()) {
        drop->PlayerGetHeart(_healthToAdd);
        if (drop->Is(StateType::Ice)) {
            drop->parameter.rb2D->velocity.y -= icePlunge;
        } else if (drop->Is(StateType::Gas)) {
            drop->TransitionState(StateType::Water, true);
        }
        drop->parameter.isUnderWater = true;
        drop->parameter.isEnterWater = true;
        RecolourButtons();
    }
    drop->EnterWater(*_catchCollider2D);
}

void FluidForPlayer::OnTriggerExit(Collider& other) {
    PlayerFSM* drop = PlayerFSM::Of(other);
    if (!drop) {
        return;
    }
    isUnderWater = false;
    drop->LeaveWater(*_catchCollider2D);
    // Asked after LeaveWater, so a drop that is still under water elsewhere keeps its flags.
    if (!canLeaveJump || !drop->IsNotUnderWater()) {
        return;
    }
    const float surface = transform->Position().y + transform->Scale().x * boxCollider->Size().y / 2;
    drop->parameter.isUnderWater = false;
    // Tells a leap through the top from leaving by the side or bottom. With the surface at 4, a
    // drop at 3.2 may leap and one at 2.5 may not.
    drop->parameter.jumpLeaveWater = jumpLeaveWater && drop->GetPlayerPos().y > surface - surfaceDepth;
    drop->parameter.isLeaveWater = true;
    RecolourButtons();
}
