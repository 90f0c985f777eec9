/*
 * Senses what the drop touches and lets moving platforms carry it. CheckGround probes below the
 * drop and reports through the ground events when footing is won or lost. The collision and
 * trigger callbacks both end in FollowMovePlatform and LeaveMovePlatform, which keep the state of
 * the ride in `parameter`; MoveWithPlatform later turns the platform's travel into movement of the
 * drop. Water and damage lights are kept in lists that other code fills, and that are judged by
 * whether anything in them is still alive.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "game/core/lists.h"
#include "game/devices/platform/move_object_control.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float groundRayLength = 1.25f;
constexpr float groundCircleRadius = 0.2f;
constexpr float dropRayLength = 0.75f;
constexpr float leastBearingNormal = 0.5f;

bool IsLoose(const Collider& collider) {
    return collider.AttachedBody() && collider.AttachedBody()->kind == BodyKind::Dynamic;
}

// With unit vectors the dot product is the cosine of the slope, so a surface bears up to a tilt of
// just under 60 degrees. Under gravity (0, -1) a floor with normal (0, 1) gives 1 and bears; a
// wall with normal (1, 0) gives 0 and does not.
bool Bears(const Collision& collision, Vec2 gravity) {
    return Dot(collision.normal, -gravity) > leastBearingNormal;
}

void SetRidden(const Collider& platform, bool ridden) {
    if (auto* movement = platform.GetComponent<MoveObjectControl>()) {
        movement->rigidbodyMove = !ridden;
    }
}

}  // namespace

void PlayerFSM::ChangeGravityDirect(Vec2 direction) {
    parameter.simulateGravityDirect = direction;
    // The angle is measured from straight down, so ordinary gravity leaves the drop at 0, upright.
    transform->SetAngle(SignedAngle(down, direction));
}

void PlayerFSM::ChangeDensity(float density) {
    // A kinematic body keeps its old density. Water calls this in each fixed step, so the value
    // still arrives once the body is dynamic again.
    if (parameter.rb2D->IsKinematic()) {
        return;
    }
    parameter.rb2D->useAutoMass = true;
    parameter.playerCollider2D->density = density;
}

void PlayerFSM::ActiveFriction(bool on) {
    parameter.playerCollider2D->friction = on ? m_friction : 0;
}

void PlayerFSM::SetForceSendLayers(StateType parameterStateNow) {
    // Catches a number cast to StateType that is no form, before the mask is touched.
    if (ButtonIndex(parameterStateNow) < 0) {
        throw std::out_of_range("parameterStateNow");
    }
    // Ice pushes on everything; water and gas send no force to ground or switches.
    parameter.playerCollider2D->forceSendLayers =
        parameterStateNow == StateType::Ice ? LayerMask::All() : ~LayerMask{"Ground", "Switch"};
}

void PlayerFSM::CheckGround() {
    const Vec2 position = transform->Position();
    const Vec2 gravity = parameter.simulateGravityDirect;
    // The sensing zones of devices share layers with solid things, but cannot be stood on.
    const RaycastHit below =
        Physics::Raycast(position, gravity, groundRayLength, parameter.ground, Triggers::Skip);
    const bool touches = Physics::OverlapCircle(parameter.CheckGroundPositions->Position(),
                                                groundCircleRadius, parameter.ground, Triggers::Skip);
    if (LevelManager::Instance().playerFsms.size() > 1) {
        // The ray starts inside this drop, and so can only hit another.
        isOnPlayer = static_cast<bool>(
            Physics::Raycast(position, gravity, dropRayLength, parameter.pLayerMask, Triggers::Skip));
    } else {
        isOnPlayer = false;
    }

    const bool grounded = touches || below || isOnPlayer;
    if (grounded) {
        // The normal comes from the ray alone, even if the circle or another drop gave the
        // footing. In the air the last one stays.
        parameter.groundNormal = below.normal;
    }
    // The events fire only on a change, and before the flag is stored: a listener that reads
    // isOnGround still sees the old value.
    if (grounded != parameter.isOnGround) {
        (grounded ? enterGroundEvent : leaveGroundEvent).Invoke();
        parameter.isOnGround = grounded;
    }
}

void PlayerFSM::CheckLight() {
    // One living mask from either list is enough to shield the drop from every damage light.
    if (AnyAlive(DamageLights) && !AnyAlive(DamageLightMasks) && !AnyAlive(LightMasks) &&
        !LevelManager::Instance().IsInEditMode()) {
        PlayerDamage(1);
    }
}

void PlayerFSM::OnCollisionEnter(const Collision& collision) {
    Collider& other = collision.collider;
    if (other.object->GetLayer() == "Ground") {
        // Walls on this layer count too; the water form uses the flag to ease its sideways speed
        // against them in the air.
        parameter.isCollisionOnGround = true;
        if (Is(StateType::Gas)) {
            PlayerDamage(1);
        }
    }
    if (other.HasTag("Damage")) {
        PlayerDamage(1);
    } else if (other.HasTag("Damage_2_Point")) {
        PlayerDamage(2);
    } else if (other.HasTag("Dead")) {
        PlayerDied();
    }
    // A drop that followed the box it is pushing would chase it ever faster.
    if (!IsLoose(other) || Bears(collision, parameter.simulateGravityDirect)) {
        FollowMovePlatform(other);
    }
}

// Leaving one of two things that it touches must not end its ride on the other.
void PlayerFSM::OnCollisionStay(const Collision& collision) {
    if (collision.object.HasTag("MoveGround") && Bears(collision, parameter.simulateGravityDirect)) {
        parameter.isCollisionOnGround = true;
        OnTriggerStay(collision.collider);
    }
}

void PlayerFSM::OnCollisionExit(const Collision& collision) {
    parameter.isCollisionOnGround = false;
    LeaveMovePlatform(collision.collider);
}

void PlayerFSM::OnTriggerEnter(Collider& other) {
    FollowMovePlatform(other);
}

void PlayerFSM::OnTriggerStay(Collider& other) {
    if (!parameter.isMovingWithGround) {
        FollowMovePlatform(other);
    }
}

void PlayerFSM::OnTriggerExit(Collider& other) {
    LeaveMovePlatform(other);
}

void PlayerFSM::OnParticleCollision(SceneObject& emitter) {
    if (emitter.HasTag("Damage")) {
        PlayerDamage(1);
    }
}

void PlayerFSM::FollowMovePlatform(Collider& other) {
    if (!Is(StateType::Gas) && other.HasTag("MoveGround")) {
        // A second collider of the platform already ridden must not swallow this step's travel.
        if (!parameter.isMovingWithGround || parameter.movingGround != other.object) {
            // Say the platform was last seen at x = 3 and is now at 3.2. Taking 3.2 here in
            // mid-ride would make the next travel 0 instead of 0.2, and the drop would lag behind.
            parameter.PosMovingGround = other.transform->Position();
        }
        parameter.movingGround = other.object;
        parameter.isMovingWithGround = true;
        SetRidden(other, true);
    }
    // Static ground ends the ride, but a platform that still bears the drop takes it up again
    // through OnCollisionStay, starting from its position at that moment.
    if (other.HasTag("StaticGround")) {
        parameter.isMovingWithGround = false;
    }
}

void PlayerFSM::LeaveMovePlatform(Collider& other) {
    if (other.HasTag("MoveGround")) {
        parameter.isMovingWithGround = false;
        SetRidden(other, false);
    }
}

void PlayerFSM::MoveWithPlatform(bool standing) {
    if (!parameter.isMovingWithGround || !parameter.movingGround) {
        return;
    }
    const Vec3 platform = parameter.movingGround->transform->Position();
    // The stored position moves on even when the drop is not standing. A platform that goes from 1
    // to 4 during a jump therefore does not throw the drop 3 units on landing; only the travel of
    // the current step counts.
    const Vec3 travel = platform - std::exchange(parameter.PosMovingGround, platform);
    if (standing) {
        transform->Translate(travel);
    }
}

void PlayerFSM::EnterWater(Collider& water) {
    AddOnce(_waterCollider2DLists, water);
}

void PlayerFSM::LeaveWater(Collider& water) {
    // Where two waters overlap, leaving one keeps the other in the list, so the drop still counts
    // as under water.
    std::erase(_waterCollider2DLists, &water);
}

bool PlayerFSM::IsNotUnderWater() const {
    return !AnyAlive(_waterCollider2DLists);
}

void PlayerFSM::AddDamageLight(const Ref<DamageLight>& light) {
    AddOnce(DamageLights, light);
}

void PlayerFSM::RemoveDamageLight(const Ref<DamageLight>& light) {
    std::erase(DamageLights, light);
}
