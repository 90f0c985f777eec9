/*
 * Gives the drop its ice behaviour: it may rotate, keeps speed beyond moveSpeed and sounds when
 * fast. In each physics step Move sets the sideways velocity, PlayRollingSound judges the speed
 * that results, and the platform's motion and the vertical limit follow. isPlayAudioOnGround and
 * isPlayAudioOnWater remember which sounds have been started, and StopRollingSound clears both.
 */
#include "game/player/ice_state.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/particles/particle_system.h"
#include "game/core/audio_control.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float density = 0.9f;
constexpr float gravityScale = 10;
constexpr float stillSpeed = 0.1f;
constexpr float braking = 100;
constexpr float wallResponse = 12;
constexpr float audibleSpeed = 10;

}  // namespace

void Ice_State::OnEnter() {
    parameter.stateNow = StateType::Ice;
    manager.ActiveFriction(true);
    manager.SetPlayerSprite(StateType::Ice);
    manager.SetForceSendLayers(StateType::Ice);
    parameter.animator->Play("Ice_idle");
    UseEngineGravity(gravityScale);
    parameter.rb2D->freezeRotation = false;
}

// Water stops only a sound that it started itself, so the rolling would go on for ever.
void Ice_State::OnExit() {
    StopRollingSound();
}

void Ice_State::OnFixedUpdate() {
    manager.ChangeDensity(density);
    Move();
    PlayRollingSound();
    manager.MoveWithPlatform(parameter.isCollisionOnGround);
    LimitVerticalSpeed();
}

void Ice_State::Move() {
    Body& body = *parameter.rb2D;
    const float move = manager.horizontalMove;
    Vec2& velocity = body.velocity;
    if (Approximately(move, 0)) {
        // Ends the slow turning of a drop that has all but stopped.
        if (std::abs(velocity.x) < stillSpeed) {
            body.angularVelocity = 0;
        }
        return;
    }
    const float wanted = parameter.moveSpeed * move;
    // Extra speed in the wanted direction is kept; only opposite input brakes. With a moveSpeed of
    // 12 and a step of 0.02 s, a speed of 20 and a move of -1 give 18.
    if (std::abs(velocity.x) > parameter.moveSpeed) {
        if (velocity.x * move < 0) {
            velocity.x = MoveTowards(velocity.x, wanted, braking * Time::step);
        }
    } else if (parameter.isOnGround || !parameter.isCollisionOnGround || parameter.isUnderWater) {
        velocity.x = wanted;
    } else {
        // Closes a share of the difference, 0.24 for a step of 0.02 s, instead of taking on the
        // full speed at once.
        velocity.x = Lerp(velocity.x, wanted, wallResponse * Time::step);
    }
    PlayerFSM::PlayEffect(parameter._moveParticles);
}

void Ice_State::PlayRollingSound() {
    if (Length(parameter.rb2D->velocity) < audibleSpeed) {
        StopRollingSound();
        return;
    }
    const bool onGround = parameter.isCollisionOnGround;
    // The flags let a sound start once instead of at every step; both are reset when the speed
    // falls below 10.
    if (!std::exchange(onGround ? isPlayAudioOnGround : isPlayAudioOnWater, true)) {
        AudioControl::Instance().AudioMovementPlay(
            onGround ? parameter.audioIceRuningOnGround : parameter.audioIceRuningAboveWater, true, 1);
    }
}

void Ice_State::StopRollingSound() {
    if (isPlayAudioOnWater || isPlayAudioOnGround) {
        AudioControl::Instance().AudioMovementStop();
        if (parameter._moveParticles) {
            parameter._moveParticles->Stop();
        }
    }
    isPlayAudioOnWater = false;
    isPlayAudioOnGround = false;
}

void Ice_State::CheckAndSetWaterDrag() {
    // While isEnterWater alone holds, UnderWater stays true and the drag 1. The two compared flags
    // then still differ, so later calls test again until isEnterWater ends too.
    if (parameter.isUnderWater != UnderWater) {
        UnderWater = parameter.isUnderWater || parameter.isEnterWater;
        parameter.rb2D->drag = UnderWater ? 1 : 0;
    }
}
