/*
 * Runs the drop while it is water. OnUpdate turns a key press into jump flags and counts down the
 * charge; OnFixedUpdate spends those flags and moves the body, so a press is not lost between
 * physics steps. The ground events, hooked up in OnEnter and released in OnExit, drive the landing
 * and falling animations and allow the next jump. The flags for entering and leaving water are
 * raised elsewhere and used up in CrossWaterEdges.
 */
#include "game/player/water_state.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/image.h"
#include "game/core/audio_control.h"
#include "game/devices/electric/electric_area.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float density = 5;
constexpr float gravityInAir = 10;
constexpr float gravityUnderWater = 1;
constexpr float uprightRate = 10;
constexpr float wallAcceleration = 70;
constexpr float wallSpeedUnderWater = 0.8f;
constexpr float leapFromWater = 0.9f;
constexpr float landingVolume = 0.5f;
constexpr float slowestFall = 0.01f;

}  // namespace

bool Water_State::IsAlongAnAxis(Vec2 direction) {
    // Dropping the signs leaves two cases for four axes: (0, -1) becomes (0, 1) and passes, while
    // (0.7, 0.7) fails.
    const Vec2 size = glm::abs(direction);
    return Approximately(size, Vec2(1, 0)) || Approximately(size, Vec2(0, 1));
}

void Water_State::OnEnter() {
    parameter.stateNow = StateType::Water;
    manager.ActiveFriction(false);
    manager.SetPlayerSprite(StateType::Water);
    manager.SetForceSendLayers(StateType::Water);
    parameter.animator->Play("Water_idle");

    parameter.rb2D->freezeRotation = true;
    // The engine's own gravity is switched off; water falls by the simulated scale and direction
    // instead.
    parameter.rb2D->gravityScale = 0;
    parameter.simulateGravityScale = parameter.isUnderWater ? gravityUnderWater : gravityInAir;
    if (Approximately(parameter.simulateGravityDirect, PlayerFSM::down)) {
        manager.transform->SetLocalAngle(0);
    }
    // Only water takes these two flags. Those that ice left standing would throw a melting drop into the air.
    parameter.isLeaveWater = false;
    parameter.isEnterWater = parameter.isEnterWater && parameter.isUnderWater;
    parameter.animator->SetFloat("running", 0);
    manager.enterGroundEvent.AddListener(&manager, [this] { OnEnterGround(); });
    manager.leaveGroundEvent.AddListener(&manager, [this] { OnleaveGround(); });
}

void Water_State::OnExit() {
    // A switch from water to water keeps the charge and the running sound.
    if (manager.nextStateType != StateType::Water) {
        manager.SetChargeStateDuration(0);
        // Runs after the charge time is zeroed, so that sparks, charge display and a field's
        // gravity do not pass to the next form.
        UpdateCharge();
        // The next form does not know that the running sound is on, and would never stop it.
        if (std::exchange(isPlayAudio, false)) {
            AudioControl::Instance().AudioMovementStop();
        }
    }
    // Without this, each return to water would add another pair of listeners and landings would be
    // played several times.
    manager.enterGroundEvent.RemoveListeners(&manager);
    manager.leaveGroundEvent.RemoveListeners(&manager);
}

void Water_State::OnUpdate() {
    TakeJumpRequest();
    UpdateCharge();
    // Refilled on the ground, run down in the air. With a coyoteTime of 0.1 s, a jump pressed 0.06
    // s after running off an edge still counts, as 0.04 s are left.
    coyoteTimeCounter = parameter.isOnGround ? parameter.coyoteTime : coyoteTimeCounter - Time::Delta();
}

void Water_State::OnFixedUpdate() {
    manager.ChangeDensity(density);
    TurnUpright();
    Jump();
    Move();
    manager.MoveWithPlatform(parameter.isOnGround);
    CrossWaterEdges();
    // Last, so that it also caps the vertical speed that Move sets when gravity points sideways.
    LimitVerticalSpeed();
}

void Water_State::TakeJumpRequest() {
    // The press is used up even if no jump comes of it, so one made in mid-air does not go off on
    // landing.
    if (!std::exchange(manager.isJumpPressed, false)) {
        return;
    }
    // hasJumped bars a second jump in the coyote time left over from the first; only landing
    // clears it. Swimming strokes below have no such bar.
    if ((!parameter.isUnderWater && parameter.isOnGround) || (coyoteTimeCounter > 0 && !hasJumped)) {
        isWaterJumpPressed = true;
        hasJumped = true;
        manager.ActiveFriction(false);
    }
    if (parameter.isUnderWater) {
        parameter.simulateGravityScale = gravityUnderWater;
        isUnderWaterJumpPressed = true;
    }
}

void Water_State::UpdateCharge() {
    const bool active = manager.IsCharged() && !parameter.isUnderWater;
    // Acts only on a change, otherwise the sparks would be started anew in every frame.
    if (const auto& sparks = parameter._thunderWrapParticles;
        sparks && sparks->object->IsActiveSelf() != active) {
        sparks->object->SetActive(active);
        if (parameter.chargeUi) {
            parameter.chargeUi->SetActive(active);
        }
        if (active) {
            sparks->Play();
        }
    }

    std::erase(manager.electricAreas, nullptr);
    const bool inField = active && !manager.electricAreas.empty();
    const Vec2 gravity = inField ? Vec2(manager.electricAreas.front()->direct) : PlayerFSM::down;
    // A charged drop that leaves a field keeps falling the way the field pointed. Gravity turns
    // back to down only when the charge ends or the drop is under water.
    if ((inField || !active) && !Approximately(parameter.simulateGravityDirect, gravity)) {
        manager.ChangeGravityDirect(gravity);
    }
    // Water takes the whole charge at once, not just the time of this frame.
    manager.SetChargeStateDuration(active ? manager.ChargeStateDuration() - Time::Delta() : 0);
    if (active && parameter.chargeProgressBar) {
        parameter.chargeProgressBar->fillAmount = manager.ReturnChargePercent();
    }
}

void Water_State::TurnUpright() {
    const Vec2 wanted = parameter.isOnGround ? parameter.groundNormal : -parameter.simulateGravityDirect;
    const Vec2 up = manager.transform->Up();
    // Turns part of the way in each step. At a step of 0.02 s the share is 0.2: from up (0, 1)
    // towards (1, 0) the blend is (0.2, 0.8), a turn of about 14 degrees.
    manager.transform->Rotate(SignedAngle(up, Lerp(up, wanted, uprightRate * Time::step)));
}

void Water_State::Jump() {
    // Without control the body is kinematic, and a jump would carry it off for ever.
    if (std::exchange(isWaterJumpPressed, false) && manager.canControl) {
        manager.JumpAction(1);
    }
    if (std::exchange(isUnderWaterJumpPressed, false)) {
        // The stroke can push along y because UpdateCharge holds gravity at straight down under
        // water.
        parameter.rb2D->AddForce({parameter.rb2D->velocity.x, parameter.jumpForceUnderWater});
        Log::Info("JumpUnderWater");
        PlayerFSM::PlayEffect(parameter._jumpParticles);
        AudioControl::Instance().AudioEventPlay(parameter.audioJumpUnderWater, false, 1);
    }
}

void Water_State::Move() {
    const float move = manager.horizontalMove;
    const Vec2 gravity = parameter.simulateGravityDirect;
    const bool fallsDown = Approximately(gravity, PlayerFSM::down);
    Vec2& velocity = parameter.rb2D->velocity;
    const float speed = parameter.moveSpeed * move;

    if (fallsDown && move != 0 && !parameter.isOnGround && parameter.isCollisionOnGround) {
        // Against ground in the air the speed builds up gradually, by at most 1.4 in a step of
        // 0.02 s, rather than being set at once.
        velocity.x = MoveTowards(velocity.x, speed * (parameter.isUnderWater ? wallSpeedUnderWater : 1),
                                 wallAcceleration * Time::step);
    } else if (fallsDown || (move != 0 && Approximately(gravity, -PlayerFSM::down))) {
        // Under normal gravity this also runs with no input, which stops the drop dead. Under any
        // other gravity, letting go leaves the velocity alone.
        velocity.x = speed;
    } else if (move != 0 && IsAlongAnAxis(gravity)) {
        // With gravity along x the drop runs along y: input 1 moves it up when gravity is (1, 0),
        // and down when it is (-1, 0).
        velocity.y = speed * Sign(gravity.x);
    }

    parameter.animator->SetFloat("running", std::abs(move));
    if (parameter._moveParticles) {
        move != 0 ? parameter._moveParticles->Play() : parameter._moveParticles->Stop();
    }
    // The sound is picked when the run starts and kept until it stops, even if the drop crosses
    // the surface meanwhile.
    if (const bool moving = move != 0; std::exchange(isPlayAudio, moving) != moving) {
        AudioControl& audio = AudioControl::Instance();
        moving ? audio.AudioMovementPlay(
                     parameter.isUnderWater ? parameter.audioRunUnderWater : parameter.audioRun, true, 1)
               : audio.AudioMovementStop();
    }
}

void Water_State::CrossWaterEdges() {
    if (std::exchange(parameter.isEnterWater, false)) {
        parameter.simulateGravityScale = gravityUnderWater;
        if (manager.canControl) {
            PlayLanding();
        }
    }
    // Handled after entering, so if both flags stand in one step, the gravity for air wins.
    if (std::exchange(parameter.isLeaveWater, false)) {
        parameter.simulateGravityScale = gravityInAir;
        if (manager.canControl && parameter.jumpLeaveWater) {
            manager.JumpAction(leapFromWater);
        }
    }
    if (parameter.isUnderWater) {
        parameter.animator->SetBool("falling", false);
    }
}

void Water_State::PlayLanding() {
    AudioControl::Instance().AudioEventPlay(parameter.audioLand, false, landingVolume);
    Animator& animator = *parameter.animator;
    animator.SetBool("falling", false);
    animator.SetBool("jumping", false);
    animator.SetBool("idle", true);
    animator.SetBool("landing", true);
    PlayerFSM::PlayEffect(parameter._jumpParticles);
    PlayerFSM::PlayEffect(parameter._landParticles);
}

void Water_State::OnEnterGround() {
    PlayLanding();
    hasJumped = false;
}

void Water_State::OnleaveGround() {
    Animator& animator = *parameter.animator;
    animator.SetBool("idle", false);
    animator.SetFloat("running", 0);
    animator.SetBool("landing", false);
    // A jump leaves the ground moving upwards and so does not start the falling animation; neither
    // does a drift of -0.005.
    if (parameter.rb2D->velocity.y < -slowestFall) {
        animator.SetBool("falling", true);
    }
}
