/*
 * Throws ice drops and boxes off the mushroom's front in two steps: one contact starts the bounce
 * animation, and a contact during it launches. OnCollisionEnter handles arrivals, and
 * OnCollisionStay launches what still touches once the animation is halfway. isSpring marks a
 * bounce that has not launched yet, and _velocity carries a drop's impact speed from the first
 * step to the second.
 */
#include "game/devices/mushroom/spring_mushroom.h"

#include "engine/animation/animator.h"
#include "engine/input/haptic_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "game/devices/mushroom/pressing.h"
#include "game/devices/obstacle/box.h"
#include "game/level/level_manager.h"

namespace {

constexpr const char* bounceState = "Bounce";
constexpr float launchMoment = 0.5f;
constexpr int launchHaptic = 10005;

bool IsBox(const Collider& collider) {
    return collider.HasTag("Box") || collider.GetComponent<Box>();
}

}  // namespace

void SpringMushroom::Describe(Type<SpringMushroom>& type) {
    REFLECT(type, minVelocity, moguSound, magnification, magnificationOffset, minLimitVelocity,
            maxLimitVelocity, isSpring);
    type.Property<&SpringMushroom::Velocity, &SpringMushroom::SetVelocity>("Velocity");
}

void SpringMushroom::Start() {
    mAnimator = GetComponent<Animator>();
}

void SpringMushroom::LateUpdate() {
    // A bounce that launched nothing ends with its animation, so that the next contact starts a
    // new one.
    isSpring = isSpring && mAnimator->CurrentState() == bounceState;
}

Vec2 SpringMushroom::Axis() const {
    // The front is the local left side; a negative x scale mirrors it to the right.
    return transform->Scale().x < 0 ? transform->Right() : -transform->Right();
}

bool SpringMushroom::IsReadyToLaunch() const {
    return isSpring && mAnimator->CurrentState() == bounceState &&
           mAnimator->NormalizedTime() >= launchMoment;
}

void SpringMushroom::OnCollisionEnter(const Collision& collision) {
    const Collider& other = collision.collider;
    if (!pressing::IsInCone(*transform, Axis(), other)) {
        return;
    }
    if (pressing::IceOf(other)) {
        // During a bounce the speed of the first impact is kept, because LaunchDrop multiplies it.
        if (!isSpring) {
            // An axis more than 30 degrees from the horizontal counts as upright and takes the
            // vertical speed.
            const bool isUpright = std::abs(Axis().y) > 0.5f;
            _velocity = std::abs(isUpright ? collision.relativeVelocity.y : collision.relativeVelocity.x);
        }
        if (_velocity >= minVelocity) {
            // A drop that arrives during a bounce is launched at once; a box has to wait for the
            // halfway point.
            isSpring ? LaunchDrop(other) : BeginBounce();
        }
    } else if (IsBox(other)) {
        if (!isSpring) {
            BeginBounce();
        } else if (IsReadyToLaunch()) {
            LaunchBox(other);
        }
    }
}

void SpringMushroom::OnCollisionStay(const Collision& collision) {
    const Collider& other = collision.collider;
    if (!IsReadyToLaunch() || !pressing::IsInCone(*transform, Axis(), other)) {
        return;
    }
    if (pressing::IceOf(other)) {
        LaunchDrop(other);
    } else if (IsBox(other)) {
        LaunchBox(other);
    }
}

void SpringMushroom::BeginBounce() {
    isSpring = true;
    mAnimator->Play(bounceState, 0, 0);
    pressing::PlaySound(moguSound);
}

void SpringMushroom::LaunchDrop(const Collider& drop) {
    // With a minimum of 10 and a total factor of 2, an impact of 4 gives 8 and is raised to 10.
    // Launch then applies the upper limit.
    _velocity = std::max(minLimitVelocity, _velocity * (magnification + magnificationOffset));
    Launch(drop, _velocity, "反弹速度大小：");
    LevelManager::Instance().Haptics().PlayPreset(launchHaptic);
}

void SpringMushroom::LaunchBox(const Collider& box) {
    Launch(box, minLimitVelocity, "反弹箱子速度大小：");
}

void SpringMushroom::Launch(const Collider& load, float speed, std::string_view logText) {
    // Clearing this makes IsReadyToLaunch false, so later contacts in the same animation do not
    // launch again.
    isSpring = false;
    const Vec2 velocity = Axis() * std::min(speed, maxLimitVelocity);
    // The launch replaces the body's velocity, so its earlier motion adds nothing.
    load.AttachedBody()->velocity = velocity;
    Log::Info("{}{}  向量：({:.2f}, {:.2f})", logText, Length(velocity), velocity.x, velocity.y);
}
