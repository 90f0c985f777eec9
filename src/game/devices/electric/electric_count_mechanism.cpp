/*
 * Turns touches by charged drops and orbs into a count between zero and the maximum. Count asks
 * the base class which terminal was touched, changes the number, lights the terminal and starts a
 * cooldown, which Update runs down. Reaching the maximum, or stepping down from it, sends the
 * target gliding to its other pose.
 */
#include "game/devices/electric/electric_count_mechanism.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "game/core/audio_control.h"
#include "game/devices/electric/charge.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float coolDown = 0.3f;
constexpr float degreesPerUnit = 10;

}  // namespace

void ElectricCountMechanism::Describe(Type<ElectricCountMechanism>& type) {
    type.Base<TerminalDevice>();
    REFLECT(type, maxNumber, nowNumber, deltaPos, deltaAngle, speed, originPos, originAngle, chargeTime,
            maxNumberText, nowNumberText, eyes, OnChangeMaxNumber, OnChangeNowNumber);
}

void ElectricCountMechanism::Start() {
    OnChangeMaxNumber();
    OnChangeNowNumber();
    // Has to come before the first glide, as both poses are worked out from the origin recorded
    // here.
    SetOriData(targetTransform);
}

void ElectricCountMechanism::Update() {
    if (chargeTime > 0) {
        chargeTime -= Time::Delta();
        // True in the one frame in which the cooldown runs out, so the terminals are darkened once
        // per touch.
        if (chargeTime <= 0) {
            DarkenTerminals();
        }
    }
}

void ElectricCountMechanism::OnTriggerEnter(Collider& other) {
    if (const PlayerFSM* drop = PlayerFSM::Of(other)) {
        if (drop->IsCharged()) {
            Count(other);
            AudioControl::Instance().AudioChargePlay();
        }
    } else if (other.GetComponent<Charge>()) {
        Count(other);
    }
}

void ElectricCountMechanism::OnChangeMaxNumber() {
    maxNumberText->text = std::to_string(maxNumber);
}

void ElectricCountMechanism::OnChangeNowNumber() {
    nowNumberText->text = std::to_string(nowNumber);
}

void ElectricCountMechanism::SetOriData(Ref<Transform> target) {
    if (target) {
        originPos = target->Position();
        originAngle = target->Angle();
    }
}

void ElectricCountMechanism::Count(const Collider& other) {
    const Terminal terminal = Touching(other);
    if (chargeTime > 0 || terminal == Terminal::None) {
        return;
    }
    // With a maximum of 3, the step from 2 to 3 starts the glide. A further positive touch leaves
    // the count at 3, but still lights the terminal and starts the cooldown.
    if (terminal == Terminal::Positive && nowNumber < maxNumber) {
        if (++nowNumber == maxNumber) {
            Log::Info("满足，平台移动");
            eyes->color = chargeColor;
            ToTarget();
        }
    } else if (terminal == Terminal::Negative && nowNumber > 0) {
        // Compares the count from before the step: 3 to 2 sends the target back, 2 to 1 moves
        // nothing.
        if (nowNumber-- == maxNumber) {
            Log::Info("不满足，平台恢复移动");
            eyes->color = Color::Black();
            ToOrigin();
        }
    }
    OnChangeNowNumber();
    Light(terminal);
    chargeTime = coolDown;
}

// Replaces a running glide, so a target turned round halfway sets out from where it is. Going by
// speed, it then needs time just for the distance left. At a speed of 2 it moves 2 units and turns
// 20 degrees a second.
void ElectricCountMechanism::Glide(Vec2 position, float angle) {
    if (!targetTransform) {
        return;
    }
    // A mechanism with no offset leaves the position alone, and likewise the angle below.
    if (!Approximately(deltaPos, Vec2(0))) {
        moveTween.Kill();
        moveTween =
            TweenMove(this, *targetTransform, Vec3(position, 0), speed).BySpeed().SetEase(Ease::Linear);
    }
    if (deltaAngle != 0) {
        rotateTween.Kill();
        rotateTween = TweenRotate(this, *targetTransform, angle, speed * degreesPerUnit)
                          .BySpeed()
                          .SetEase(Ease::Linear);
    }
}
