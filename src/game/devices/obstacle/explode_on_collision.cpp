/*
 * Shatters a block on a hard enough hit by ice or a box, then adds the effects. OnCollisionEnter
 * filters the hit, provides a parent for the fragments and leaves the breaking to the
 * SpriteShatter that Start fetched. The two setters stand apart from this and adjust the bodies of
 * the block's children.
 */
#include "game/devices/obstacle/explode_on_collision.h"

#include "engine/input/haptic_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "engine/physics/sprite_shatter.h"
#include "game/devices/mushroom/pressing.h"
#include "game/devices/obstacle/vanish_delay.h"
#include "game/level/level_manager.h"

namespace {

constexpr int breakHaptic = 10043;
constexpr float inheritedShare = 0.35f;  ///< Of the hit's velocity, which the fragments fly on with.

}  // namespace

void ExplodeOnCollision::Describe(Type<ExplodeOnCollision>& type) {
    REFLECT(type, MinVelocity, clip, brokeParent, SetChildRigidbody2dMass, SetChildRigidbody2dDrag);
}

void ExplodeOnCollision::Start() {
    _shatter = GetComponent<SpriteShatter>();
}

void ExplodeOnCollision::OnCollisionEnter(const Collision& collision) {
    const bool byIce = pressing::IceOf(collision.collider);
    // A hit at exactly MinVelocity does not count; at the default of 0, any relative motion is
    // enough.
    if (IsDoomed() || !(byIce || collision.object.HasTag("Box")) ||
        Length(collision.relativeVelocity) <= MinVelocity) {
        return;
    }
    if (!brokeParent) {
        brokeParent = CreateObject("BreakParent").transform;
    }
    for (SceneObject* fragment :
         _shatter->Shatter(*brokeParent, collision.relativeVelocity * inheritedShare)) {
        // Other fragments get no VanishDelay here.
        if (_shatter->runtimeFragmentation) {
            fragment->AddComponent<VanishDelay>();
        }
    }
    // Only a hit by ice is felt as a haptic; a box breaks the block with the sound alone.
    if (byIce) {
        LevelManager::Instance().Haptics().PlayPreset(breakHaptic);
    }
    if (clip) {
        pressing::PlaySound(clip);
    }
}

void ExplodeOnCollision::SetChildRigidbody2dMass(float mass) {
    // This reaches direct children only, and passes over those without a Body.
    for (const Transform* child : transform->Children()) {
        if (auto* body = child->GetComponent<Body>()) {
            body->SetMass(mass);
        }
    }
}

void ExplodeOnCollision::SetChildRigidbody2dDrag(float drag) {
    for (const Transform* child : transform->Children()) {
        if (auto* body = child->GetComponent<Body>()) {
            body->drag = drag;
        }
    }
}
