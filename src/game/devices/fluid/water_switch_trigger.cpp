/*
 * Turns the swing of a hinged bar into left and right events. FixedUpdate holds the bar on its
 * pivot and leaves the limited angle in _angle, which OnCollisionStay compares with the firing
 * angle while an ice drop touches the bar. Firing flips the expected direction and freezes the
 * body; with canRepeat set, the next contact by ice frees it.
 */
#include "game/devices/fluid/water_switch_trigger.h"

#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "game/player/player_fsm.h"

namespace {

/// A hinge that stops at 30 degrees never lets the bar pass them, so reaching the stop counts.
constexpr float firingAngle = 29.5f;

}  // namespace

void WaterSwitchTrigger::Describe(Type<WaterSwitchTrigger>& type) {
    REFLECT(type, maxAngle, canRepeat, triggerCount, isTime2Right, _angle, FreezeRotation, CheckAngle);
}

void WaterSwitchTrigger::FixedUpdate() {
    if (!Approximately(transform->LocalPosition(), Vec3(0))) {
        transform->SetLocalPosition(Vec3(0));
    }
    const float angle = CheckAngle(NormalizeAngle(transform->LocalAngle()));
    // With the default maxAngle of 90 the limits are -45 and 45: a local angle of 300 becomes -60
    // and is set back to -45.
    _angle.z = std::clamp(angle, -maxAngle / 2, maxAngle / 2);
    if (_angle.z != angle) {
        transform->SetLocalAngle(_angle.z);
    }
}

void WaterSwitchTrigger::FreezeRotation(bool active) {
    GetComponent<Body>()->freezeRotation = active;
}

void WaterSwitchTrigger::OnCollisionEnter(const Collision& collision) {
    if (PlayerFSM* drop = PlayerFSM::Of(collision.collider)) {
        _playerFsm = drop;
        if (canRepeat && drop->Is(StateType::Ice)) {
            FreezeRotation(false);
        }
    }
}

void WaterSwitchTrigger::OnCollisionStay(const Collision& collision) {
    const bool isArmed = canRepeat || triggerCount == 0;
    // A swing to the right is negative, so -30 fires only while isTime2Right is set.
    const bool isSwung = (isTime2Right ? -_angle.z : _angle.z) > firingAngle;
    if (!isArmed || !isSwung || !collision.object.HasTag("Player") || !_playerFsm ||
        !_playerFsm->Is(StateType::Ice)) {
        return;
    }
    ++triggerCount;
    FreezeRotation(true);
    const bool toRight = std::exchange(isTime2Right, !isTime2Right);
    Log::Info("{}", toRight ? "到右边了" : "到左边了");
    if (const std::function<void()>& action = toRight ? RightAction : LeftAction) {
        action();
    }
}
