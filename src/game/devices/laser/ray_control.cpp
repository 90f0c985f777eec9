/*
 * Turns beam hits into a gradual fill, and the fill into an action on one linked target. Start
 * records the target's initial state, GetRay notes a beam during the frame, and LateUpdate
 * consumes the note, acts and slides the indicator. ToTarget works only at the full position and
 * ToOrigin only at the empty one, so in Hold mode the target rests while the indicator is between
 * them.
 */
#include "game/devices/laser/ray_control.h"

#include "engine/render/sprite_renderer.h"
#include "game/devices/camera_trip.h"
#include "game/devices/laser/ray_emission.h"
#include "game/devices/platform/move_object_control.h"

namespace {

using SwitchType = SwitchMushroomV2::SwitchType;
using enum RayControl::RayControlTarget;

constexpr float indicatorSpeed = 3;
constexpr float degreesPerUnit = 10;
constexpr float tintSeconds = 0.5f;
constexpr float idleAlpha = 0.5f;

}  // namespace

void RayControl::Describe(Type<RayControl>& type) {
    REFLECT(type, rayControlTarget, _switchType, rayType, isTrigged, targetTransform, deltaPos, deltaAngle,
            targetSpeed, originSpeed, originPos, originAngle, targetRayEmission, targetRayType,
            originRayType);
    REFLECT(type, targetMoveObjectControl, activePlatform, startMoveObjCanMove, raySprite, glassesSprite,
            rayMask, _maskOriPos, isEditMode, disableTriggerCamera, isFirstTime, _getRayType);
    REFLECT(type, GetRay, ChangeRayType, ChangeRayTypeNotTween, ToTarget, ToOrigin, CameraPlay);
    type.Property<&RayControl::IsFull>("IsFull");
}

void RayControl::Start() {
    if (rayControlTarget == 控制激光) {
        SetOirRayData(targetRayEmission);
    } else if (rayControlTarget == 控制平台) {
        SetOirData(targetTransform);
    }
    if (targetMoveObjectControl) {
        startMoveObjCanMove = targetMoveObjectControl->IsEnabled();
    }
    ChangeRayTypeNotTween();
}

void RayControl::LateUpdate() {
    if (isEditMode) {
        ChangeRayTypeNotTween();
        return;
    }
    // Reading the note also clears it, so a beam must call GetRay in each frame to keep the
    // indicator filling.
    if (std::exchange(_getRayType, RayType::None) != RayType::None) {
        ToTarget();
        SlideIndicator(Vec3(0));
    } else if (_switchType == SwitchType::Hold) {
        ToOrigin();
        SlideIndicator(_maskOriPos);
    }
    // A platform advances one step a call, so a triggered receiver goes on calling after the beam
    // has gone.
    if (isTrigged && _switchType == SwitchType::OneTouch) {
        ToTarget();
    }
}

const Transform* RayControl::LinkTarget() const {
    if (rayControlTarget == 控制激光) {
        return targetRayEmission ? targetRayEmission->transform : nullptr;
    }
    if (rayControlTarget == 激活平台) {
        return targetMoveObjectControl ? targetMoveObjectControl->transform : nullptr;
    }
    return targetTransform.Get();
}

void RayControl::GetRay(RayType type) {
    if (!isEditMode) {
        // A receiver set to None takes either colour. A green beam on a red receiver stores None,
        // which LateUpdate treats as no beam.
        _getRayType = rayType == RayType::None || rayType == type ? type : RayType::None;
        ChangeRayType();
    }
}

void RayControl::SetOirData(Ref<Transform> target) {
    targetTransform = target;
    if (target) {
        originPos = target->Position();
        originAngle = target->Angle();
    }
}

void RayControl::SetOirRayData(Ref<RayEmission> emitter) {
    targetRayEmission = emitter;
    if (emitter) {
        originRayType = emitter->CycleType();
    }
}

void RayControl::ChangeRayType() {
    const Color goal = IsReal(_getRayType) ? ColorOf(_getRayType) : ColorOf(rayType).WithAlpha(idleAlpha);
    // Beams call this every frame, so only a new goal starts a tween; otherwise the fade would
    // keep restarting.
    if (std::exchange(_tintGoal, goal) != goal) {
        _tween.Kill();
        _tween = TweenProperty(this, *raySprite, &SpriteRenderer::color, goal, tintSeconds);
    }
}

void RayControl::ChangeRayTypeNotTween() {
    _tween.Kill();
    // Forgetting the goal lets the next ChangeRayType start a fade even to the colour it last
    // aimed at.
    _tintGoal.reset();
    raySprite->color = ColorOf(rayType).WithAlpha(idleAlpha);
    glassesSprite->color = ColorOf(rayType);
}

bool RayControl::IsFull() const {
    return Approximately(rayMask->transform->LocalPosition(), Vec3(0));
}

void RayControl::SlideIndicator(Vec3 to) const {
    Transform& indicator = *rayMask->transform;
    // From the default -1.5, at 3 units a second, filling takes half a second.
    indicator.SetLocalPosition(MoveTowards(indicator.LocalPosition(), to, indicatorSpeed * Time::Delta()));
}

void RayControl::ToTarget() {
    if (isEditMode || !IsFull()) {
        return;
    }
    // This precedes the target checks, so a one-touch receiver becomes triggered even when it has
    // nothing to act on.
    if (_switchType == SwitchType::OneTouch) {
        isTrigged = true;
    }
    const Transform* target = LinkTarget();
    // A platform with neither an offset nor a turn returns here, before the camera trip is spent
    // on it.
    if (!target || (rayControlTarget == 控制平台 && Approximately(deltaPos, Vec2(0)) && deltaAngle == 0)) {
        return;
    }
    CameraPlay(target->Position());
    if (rayControlTarget == 控制平台) {
        StepPlatform(originPos + deltaPos, originAngle + deltaAngle, targetSpeed);
    } else if (rayControlTarget == 控制激光) {
        Recolour(targetRayType);
    } else {
        targetMoveObjectControl->SetEnabled(activePlatform);
    }
}

void RayControl::ToOrigin() {
    if (isEditMode || rayMask->transform->LocalPosition() != _maskOriPos || !LinkTarget()) {
        return;
    }
    if (rayControlTarget == 控制平台) {
        StepPlatform(originPos, originAngle, originSpeed);
    } else if (rayControlTarget == 控制激光) {
        Recolour(originRayType);
    } else {
        targetMoveObjectControl->SetEnabled(startMoveObjCanMove);
    }
}

void RayControl::StepPlatform(Vec2 position, float angle, float speed) const {
    // One speed drives both movements: at 2, the platform moves 2 units and turns 20 degrees a
    // second.
    const float step = speed * Time::Delta();
    // A platform that only turns is not pulled back to its recorded position.
    if (!Approximately(deltaPos, Vec2(0))) {
        targetTransform->SetPosition(MoveTowards(targetTransform->Position(), Vec3(position, 0), step));
    }
    if (deltaAngle != 0) {
        // Moving from 0 towards the remaining turn yields this frame's signed share, which cannot
        // pass the goal.
        targetTransform->Rotate(
            MoveTowards(0, DeltaAngle(targetTransform->Angle(), angle), step * degreesPerUnit));
    }
}

void RayControl::Recolour(RayType type) const {
    // This runs every frame, so it must not take a phase of the emitter's cycle for another colour.
    if (targetRayEmission->CycleType() != RealType(type)) {
        // ChangeRayType begins a cycle again at its warning, so calling it in every frame would
        // hold the emitter there.
        targetRayEmission->ChangeRayType(type);
    }
}

void RayControl::CameraPlay(Vec3 position) {
    // The order matters: while trips are disabled, isFirstTime is not used up.
    if (!disableTriggerCamera && std::exchange(isFirstTime, false)) {
        _cameraTween.Kill();
        _cameraTween = CameraTrip::Visit(this, position);
    }
}
