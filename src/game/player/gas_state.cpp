/*
 * Gives the drop its gas behaviour. OnEnter sets up the body and the picture, OnUpdate collects
 * jump presses, and OnFixedUpdate spends them on Sink before Move applies the sideways forces.
 * OnExit lifts the layer exclusion that OnEnter put on the body.
 */
#include "game/player/gas_state.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/core/audio_control.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float density = 0.9f;
constexpr float gravityScale = -0.5f;
constexpr float driftForce = 5;
constexpr float brakingForce = 25;

}  // namespace

void Gas_State::OnEnter() {
    parameter.stateNow = StateType::Gas;
    manager.SetPlayerSprite(StateType::Gas);
    manager.SetForceSendLayers(StateType::Gas);
    parameter.animator->Play("Gas_idle");
    parameter.rb2D->velocity = Vec2(0);
    parameter.rb2D->freezeRotation = true;
    parameter.rb2D->excludeLayers = parameter.pLayerMask;
    // Gas never rides; a platform's travel meanwhile must not be added when the drop condenses.
    parameter.isMovingWithGround = false;
    AudioControl::Instance().AudioMovementStop();
    UseEngineGravity(gravityScale);
}

void Gas_State::OnExit() {
    parameter.rb2D->excludeLayers = {};
}

void Gas_State::OnUpdate() {
    // The exchange stands on the left because || would skip it while a press is waiting, and
    // manager.isJumpPressed would stay set. The press is kept until the next physics step.
    isGasJumpPressed = std::exchange(manager.isJumpPressed, false) || isGasJumpPressed;
}

void Gas_State::OnFixedUpdate() {
    manager.ChangeDensity(density);
    // A press is used up even without control, so it cannot take effect later.
    if (std::exchange(isGasJumpPressed, false) && manager.canControl) {
        Sink();
    }
    Move();
}

void Gas_State::Sink() {
    parameter.rb2D->velocity.y = -parameter.flySlowFactor;
    PlayerFSM::SetColor(parameter._jumpParticles, parameter.mParticleColor);
    PlayerFSM::PlayEffect(parameter._jumpParticles);
}

void Gas_State::Move() {
    Body& body = *parameter.rb2D;
    const float move = manager.horizontalMove;
    const float speed = body.velocity.x;
    if (move == 0) {
        if (!parameter.isWindArea) {
            // Braking grows with speed: 2 to the right gives -50. In wind it would work against
            // the drift.
            body.AddForce({-brakingForce * speed, 0});
        }
        return;
    }
    // With a limit of 5 and a full move to the right, a speed of 4 is pushed with 5, 8 not at all,
    // and -8 with 25.
    if (std::abs(speed) <= std::abs(move * parameter.moveSpeed * parameter.flySlowHorizontalFactor)) {
        body.AddForce({driftForce * move, 0});
    } else if (speed * move < 0) {
        body.AddForce({brakingForce * move, 0});
    }
    PlayerFSM::PlayEffect(parameter._moveParticles);
}
