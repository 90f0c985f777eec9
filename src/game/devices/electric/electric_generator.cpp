/*
 * Counts up frame time, shows the count as a bar and an animation, and launches an orb once the
 * interval has passed. Launch then starts the count again from zero.
 */
#include "game/devices/electric/electric_generator.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/particles/particle_system.h"

namespace {

constexpr Vec2 fullBarScale{0.6f, 0.25f};
constexpr float windUpShare = 0.5f;  ///< Of the animation.

}  // namespace

void ElectricGenerator::Describe(Type<ElectricGenerator>& type) {
    REFLECT(type, generateTime, chargeTemplate, generatePoint, chargeParticleSystem, velocity, fillTransform,
            animator, isEditorMode, _waitTime, _percent, isChargeTime);
}

void ElectricGenerator::Start() {
    if (chargeParticleSystem) {
        chargeParticleSystem->object->SetActive(false);
    }
}

void ElectricGenerator::Update() {
    if (isEditorMode) {
        _waitTime = 0;
        return;
    }
    // Also keeps the division below from a zero interval.
    if (generateTime <= 0) {
        return;
    }
    isChargeTime = true;
    _waitTime += Time::Delta();
    _percent = _waitTime / generateTime;
    ShowProgress();
    // The count must go past the interval: at 1 second and frames of 0.25, the fourth frame shows
    // a full bar and the fifth launches. At most one orb leaves per frame.
    if (_waitTime > generateTime) {
        Launch();
    }
}

void ElectricGenerator::ShowProgress() {
    // An interval shorter than a frame would stretch the bar far beyond its slot.
    const float shown = Clamp01(_percent);
    // Half the interval gives a bar 0.3 wide; the height stays 0.25.
    fillTransform->SetLocalScale(Vec3(shown * fullBarScale.x, fullBarScale.y, 1));
    if (animator) {
        // A full bar stands at half of the animation.
        animator->SetFloat("NormalTime", shown * windUpShare);
    }
}

void ElectricGenerator::Launch() {
    isChargeTime = false;
    _waitTime = 0;
    // An orb without a body is still created, but gets no velocity.
    if (Body* body = Instantiate(chargeTemplate, generatePoint->Position()).GetComponent<Body>()) {
        body->velocity = transform->Up() * velocity;
    }
}
