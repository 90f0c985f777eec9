/*
 * Holds the steps that the forms share: handing the body back to engine gravity and capping
 * vertical speed.
 */
#include "game/player/state.h"

#include "engine/physics/body.h"
#include "engine/render/particles/particle_system.h"
#include "game/player/player_fsm.h"

IState::IState(PlayerFSM& drop) : manager(drop), parameter(drop.parameter) {}

void IState::UseEngineGravity(float scale) const {
    // Simulated gravity goes off as the engine's comes on, so that the two do not add up.
    parameter.simulateGravityScale = 0;
    parameter.rb2D->gravityScale = scale;
    if (parameter._thunderWrapParticles) {
        parameter._thunderWrapParticles->object->SetActive(false);
    }
    manager.ChangeGravityDirect(PlayerFSM::down);
}

void IState::LimitVerticalSpeed() const {
    const float limit =
        parameter.isUnderWater ? parameter.LimitMaxVerticalSpeedUnderWater : parameter.LimitMaxVerticalSpeed;
    // Caps rising as well as falling; the limit must not be negative.
    parameter.rb2D->velocity.y = std::clamp(parameter.rb2D->velocity.y, -limit, limit);
}
