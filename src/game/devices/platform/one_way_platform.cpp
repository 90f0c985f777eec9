/*
 * Scales the parent up to 1.2 times its size when a player enters the trigger, and back when one
 * leaves.
 */
#include "game/devices/platform/one_way_platform.h"

#include "engine/physics/collider.h"

namespace {

constexpr float swollen = 1.2f;
constexpr float swellSeconds = 0.5f;

}  // namespace

void OneWayPlatform::Describe(Type<OneWayPlatform>& type) {
    REFLECT(type, platform, originScale);
}

void OneWayPlatform::Start() {
    platform = transform->Parent();
    originScale = platform->LocalScale();
}

void OneWayPlatform::OnTriggerEnter(Collider& other) {
    Swell(other, swollen);
}

void OneWayPlatform::OnTriggerExit(Collider& other) {
    Swell(other, 1);
}

void OneWayPlatform::Swell(const Collider& visitor, float factor) {
    if (visitor.HasTag("Player") && platform) {
        // A swelling still under way is stopped first, or two tweens would pull at one scale.
        // Targets come from the original scale, so repeated visits do not add up.
        tween.Kill();
        tween = TweenScale(this, *platform, originScale * factor, swellSeconds);
    }
}
