/*
 * Runs a switch in one of two modes that share Accept as the filter for what may press it. A
 * one-touch press plays a tween, schedules the platform actions with Invoke and sets isSpring,
 * which shuts out later presses. In hold mode the trigger handlers set isHold, and FixedUpdate
 * turns that into a press progress that drives the platform out or back. Move goals and the held
 * turn are measured from the pose that OnChangeTargetPlatform recorded, so it has to run again
 * when the target changes.
 */
#include "game/devices/mushroom/switch_mushroom_v2.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/devices/mushroom/pressing.h"
#include "game/devices/obstacle/box.h"
#include "game/devices/platform/move_object_control.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"

namespace {

constexpr const char* pressState = "recover";
constexpr const char* pressParameter = "NormalTime";
constexpr float pressSeconds = 0.5f;

}  // namespace

void SwitchMushroomV2::Describe(Type<SwitchMushroomV2>& type) {
    REFLECT(type, animator, mushroomSound, switchType, animationSpeed, isEditModeTime, cameraPoint,
            targetPlatform, isEditorMode, moveOffset, onSwitchStartEventCount, onSwitchStartEvent);
    REFLECT(type, enableRotate, rotateType, rotateSpeed, rotateAngle, rotateDelayTime, enableMove, moveType,
            moveSpeed, moveDistance, moveDelayTime, enablePlatformSelfMove, targetMoveObjectControl,
            activePlatformMove, activePlatformMoveDelayTime);
    REFLECT(type, targetOriPos, targetOriRotation, isSpring, playerSpeedMulti, _holdTime,
            _onSwitchStartEventCount, OnChangeTargetPlatform, SetAnimationNormalTime, DoMoveTarget,
            DoRotateTarget, DoActivePlatformMove);
    type.Property<&SwitchMushroomV2::IsHold, &SwitchMushroomV2::SetIsHold>("IsHold");
    type.Property<&SwitchMushroomV2::IsFirstForward, &SwitchMushroomV2::SetIsFirstForward>("IsFirstForward");
}

const Transform* SwitchMushroomV2::LinkTarget() const {
    if (targetPlatform) {
        return &*targetPlatform;
    }
    return targetMoveObjectControl ? targetMoveObjectControl->transform : nullptr;
}

void SwitchMushroomV2::OnChangeTargetPlatform() {
    if (targetPlatform) {
        targetOriPos = targetPlatform->Position();
        // The counter starts equal to targetOriRotation.z, so StepTurn finds the platform at home
        // until a press.
        _rotateCounter = targetPlatform->Angle();
        targetOriRotation = {0, 0, _rotateCounter};
    }
}

void SwitchMushroomV2::SetAnimationNormalTime(float normalTime) {
    animator->SetFloat(pressParameter, normalTime);
}

void SwitchMushroomV2::SetIsHold(bool held) {
    // Releases are dropped as well as presses, so isHold keeps its last value; a presser that
    // stays in the trigger is offered again by OnTriggerStay.
    if (LevelManager::Instance().IsStartTimeRunning()) {
        isHold = held;
    }
}

void SwitchMushroomV2::SetIsFirstForward(bool forward) {
    // The exchange stores the new direction and yields the old one, so only a change from false to
    // true counts as a start. The Step methods can therefore call this on every step of a
    // movement.
    if (std::exchange(isFirstForward, forward) != forward && forward) {
        ConsiderStartEvent();
    }
}

void SwitchMushroomV2::ConsiderStartEvent() {
    if (targetPlatform && cameraPoint) {
        cameraPoint->SetPosition(targetPlatform->Position());
    }
    // The count rises even when the event does not fire. With a limit of 1, the first start gives
    // 1 >= 1 and fires; the second gives 1 >= 2 and does not.
    ++_onSwitchStartEventCount;
    if (onSwitchStartEventCount < 0 || onSwitchStartEventCount >= _onSwitchStartEventCount) {
        onSwitchStartEvent.Invoke();
    }
}

// More than a test: it slows the ice that passes and remembers the presser whose exit ends a hold.
// During a hold it runs on each stay callback, so the slowing compounds: at 0.5, three calls leave
// an eighth of the velocity.
bool SwitchMushroomV2::Accept(Collider& presser) {
    if (!pressing::IsInCone(*transform, -transform->Right(), presser)) {
        return false;
    }
    // A box that rides a platform is tagged "MoveGround", as platforms can be, so the Box
    // component has to settle it.
    const bool isBox = (presser.HasTag("Box") || presser.HasTag("MoveGround")) && presser.GetComponent<Box>();
    if (PlayerFSM* ice = pressing::IceOf(presser)) {
        ice->parameter.rb2D->velocity *= playerSpeedMulti;
    } else if (!isBox && !presser.HasTag("Enemy")) {
        return false;
    }
    _currentTriggerCollider2D = &presser;
    return true;
}

void SwitchMushroomV2::OnTriggerEnter(Collider& other) {
    const bool isOneTouch = switchType == SwitchType::OneTouch;
    // isSpring is tested before Accept, so a used switch neither slows ice nor replaces the
    // remembered presser.
    if (isEditModeTime || (isOneTouch && isSpring) || !Accept(other)) {
        return;
    }
    animator->Play(pressState);
    // In hold mode, entering only starts the animation state; OnTriggerStay sets isHold.
    if (isOneTouch) {
        PressOnce();
    }
}

void SwitchMushroomV2::OnTriggerStay(Collider& other) {
    if (isEditModeTime) {
        return;
    }
    if (switchType == SwitchType::OneTouch) {
        // Water that freezes on the cap has pressed it as much as ice that arrives.
        OnTriggerEnter(other);
    } else if (Accept(other)) {
        animator->Play(pressState);
        SetIsHold(true);
    } else if (const Ref<Collider>& presser = _currentTriggerCollider2D;
               presser && PlayerFSM::Of(*presser) && !pressing::IceOf(*presser)) {
        // The remembered presser still belongs to a drop but no longer counts as ice. It can
        // change state without leaving the trigger, so the hold cannot wait for OnTriggerExit.
        SetIsHold(false);
    }
}

void SwitchMushroomV2::OnTriggerExit(Collider& other) {
    // Only the collider accepted last ends the hold, so something that Accept refused can pass
    // through without releasing it.
    if (!isEditModeTime && switchType == SwitchType::Hold && _currentTriggerCollider2D == &other) {
        SetIsHold(false);
    }
}

void SwitchMushroomV2::PressOnce() {
    const auto pose = [this] { return animator->GetFloat(pressParameter); };
    const auto setPose = [this](float now) { SetAnimationNormalTime(now); };
    // The event waits for the half-second tween, while the delays below count from the touch. With
    // a delay of 0 the platform starts before the event fires.
    TweenValue(this, pose, setPose, MaxAnimationTime, pressSeconds).OnComplete([this] {
        ConsiderStartEvent();
    });
    pressing::PlaySound(mushroomSound);
    isSpring = true;
    if (enableRotate) {
        Invoke(&SwitchMushroomV2::DoRotateTarget, rotateDelayTime);
    }
    if (enableMove) {
        Invoke(&SwitchMushroomV2::DoMoveTarget, moveDelayTime);
    }
    if (enablePlatformSelfMove) {
        Invoke(&SwitchMushroomV2::DoActivePlatformMove, activePlatformMoveDelayTime);
    }
}

Vec3 SwitchMushroomV2::MoveGoal() const {
    // The enum value is the index, so the rows must keep the order of MoveType. With Left and a
    // distance of 5, a target recorded at x = 12 goes to x = 7.
    static constexpr std::array<Vec3, 4> byMoveType{{{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};
    return targetOriPos +
           (isEditorMode ? moveOffset : byMoveType[static_cast<size_t>(moveType)] * moveDistance);
}

void SwitchMushroomV2::DoMoveTarget() {
    if (targetPlatform) {
        TweenMove(this, *targetPlatform, MoveGoal(), moveSpeed).BySpeed().SetEase(Ease::Linear);
    }
}

void SwitchMushroomV2::DoRotateTarget() {
    if (targetPlatform) {
        // The tween is relative, so this is added to the present angle. Turn makes a clockwise 90
        // into -90; the workshop case takes rotateAngle as it stands.
        const float turn = isEditorMode ? rotateAngle : Turn();
        TweenRotate(this, *targetPlatform, turn, rotateSpeed).Relative().BySpeed().SetEase(Ease::Linear);
    }
}

void SwitchMushroomV2::DoActivePlatformMove() {
    if (targetMoveObjectControl) {
        targetMoveObjectControl->SetEnabled(activePlatformMove);
    }
}

void SwitchMushroomV2::FixedUpdate() {
    if (isEditModeTime || switchType != SwitchType::Hold) {
        return;
    }
    // MoveTowards stops at its goal, which keeps the progress between 0 and 0.33. At a speed of
    // 0.2 a full press takes 0.33 / 0.2 = 1.65 seconds, and a full release as long.
    _holdTime = MoveTowards(_holdTime, isHold ? MaxAnimationTime : 0, Time::step * animationSpeed);
    // The platform moves out only once the animator already holds the full value; the step that
    // writes that value leaves the platform where it is.
    if (!Approximately(animator->GetFloat(pressParameter), _holdTime)) {
        SetAnimationNormalTime(_holdTime);
    } else if (_holdTime >= MaxAnimationTime) {
        StepTurn(true);
        StepMove(true);
        StepSwitch(true);
    }
    // The way back starts with the first step of release, without waiting for the animation to
    // reach 0.
    if (_holdTime < MaxAnimationTime) {
        StepMove(false);
        StepTurn(false);
        StepSwitch(false);
    }
}

void SwitchMushroomV2::StepMove(bool forward) {
    const Vec3 goal = forward ? MoveGoal() : targetOriPos;
    // The direction is reported only when there is distance left to cover, so a platform that has
    // arrived triggers no start event.
    if (enableMove && targetPlatform && !Approximately(targetPlatform->Position(), goal)) {
        SetIsFirstForward(forward);
        targetPlatform->SetPosition(MoveTowards(targetPlatform->Position(), goal, moveSpeed * Time::step));
    }
}

void SwitchMushroomV2::StepTurn(bool forward) {
    const float goal = targetOriRotation.z + (forward ? Turn() : 0);
    // An exact comparison works because MoveTowards returns the goal itself once it is within
    // reach, and the counter is kept here, not read back from the platform.
    if (enableRotate && targetPlatform && _rotateCounter != goal) {
        SetIsFirstForward(forward);
        _rotateCounter = MoveTowards(_rotateCounter, goal, rotateSpeed * Time::step);
        targetPlatform->SetAngle(_rotateCounter);
    }
}

void SwitchMushroomV2::StepSwitch(bool forward) {
    // With activePlatformMove true, a press wants the movement on and a release wants it off; with
    // false, the reverse. A switch that is not fully pressed imposes the released state, even
    // before its first press.
    const bool wanted = activePlatformMove == forward;
    if (enablePlatformSelfMove && targetMoveObjectControl && targetMoveObjectControl->IsEnabled() != wanted) {
        SetIsFirstForward(forward);
        targetMoveObjectControl->SetEnabled(wanted);
    }
}
