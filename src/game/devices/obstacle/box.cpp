/*
 * Carries a box along with what it stands on, shows its light and wind shadows, and sends it home
 * when its inner trigger meets solid ground. Board picks a carrier from the collision callbacks,
 * FixedUpdate adds that carrier's displacement, and ResetParent ends the ride. The shadow masks
 * follow two counters that the enter and leave calls must keep in balance.
 */
#include "game/devices/obstacle/box.h"

#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "engine/physics/one_way_effector.h"
#include "game/devices/mushroom/pressing.h"
#include "game/devices/platform/move_object_control.h"
#include "game/devices/weather/light_mask.h"
#include "game/devices/weather/wind_mask.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float fallingSpeed = 1;
constexpr float stillSpeedSquared = 0.1f;
constexpr float helpingAcceleration = 150;  ///< For ice that is too small to shift the box by its weight.
constexpr float leastUpwardNormal = 0.7f;

}  // namespace

void Box::Describe(Type<Box>& type) {
    REFLECT(type, lightMask, windMask, _boxTriggerCollider2D, _bornPos, editMode, currentLightCount,
            currentWindCount, SetLight, LeaveLightMask, SetWindDir, LeaveWindMask, ActiveLightMask,
            ActiveWindMask, ResetParent, KeepBoxSize);
}

void Box::Awake() {
    oriScale = transform->Scale();
    oriParent = transform->Parent();
    _boxCollider2D = GetComponent<Collider>();
    boxRigidbody2D = GetComponent<Body>();
    ActiveLightMask(false);
    ActiveWindMask(false);
    KeepHome();
}

// Friction alone would let the box skid at each of the platform's turns.
void Box::FixedUpdate() {
    if (_carrier && !editMode) {
        const Vec2 position = _carrier->Position();
        // The exchange stores the carrier's new position and yields the previous one, so only the
        // difference is added: a carrier going from x = 3.0 to 3.1 shifts the box by 0.1.
        transform->Translate(position - std::exchange(_carrierPosition, position));
    }
}

void Box::OnTriggerStay(Collider& other) {
    const bool isGround = other.object->GetLayer() == "Ground" && !other.IsTrigger();
    // Passing through a one-way platform is not being stuck in it.
    if (!editMode && isGround && _boxTriggerCollider2D->IsTouching(other) &&
        !other.GetComponent<OneWayEffector>()) {
        // The ride must end before the move home, or the next step would add the carrier's
        // displacement to the home position.
        ResetParent();
        transform->SetPosition(_bornPos);
        boxRigidbody2D->velocity = Vec2(0);
    }
}

void Box::OnCollisionEnter(const Collision& collision) {
    if (PlayerFSM* drop = PlayerFSM::Of(collision.collider)) {
        // A box that lands on a drop would otherwise press it into the ground.
        if (pressing::IsInCone(*transform, PlayerFSM::down, *drop) &&
            Length(boxRigidbody2D->velocity) > fallingSpeed) {
            // This override lasts until OnCollisionExit sets the layers for the drop's current
            // state.
            collision.collider.forceSendLayers = LayerMask::All();
        }
    }
    Board(collision);
}

void Box::Board(const Collision& collision) {
    const Collider& other = collision.collider;
    const bool moves = other.HasTag("MoveGround") || other.GetComponent<MoveObjectControl>();
    // The first carrier is kept until ResetParent. A normal with y above 0.7 leans less than about
    // 45 degrees from upright, so touching a platform's side does not start a ride.
    if (!_carrier && moves && collision.normal.y > leastUpwardNormal) {
        // With this tag, a box stacked on this one passes the same test and rides along.
        object->tag = "MoveGround";
        _carrier = other.transform;
        // Without this starting point, the first step would add the distance from an outdated
        // position.
        _carrierPosition = _carrier->Position();
    }
}

void Box::OnCollisionStay(const Collision& collision) {
    Board(collision);
    const PlayerFSM* ice = pressing::IceOf(collision.collider);
    if (ice && ice->parameter.health == 1 && SquaredLength(boxRigidbody2D->velocity) < stillSpeedSquared) {
        // The push runs from the box's nearest point to the ice towards the box's own position.
        // Multiplying by the mass gives a heavy box the same acceleration as a light one.
        const Vec2 away = Vec2(transform->Position()) - _boxCollider2D->ClosestPoint(ice->GetPlayerPos());
        boxRigidbody2D->AddForce(Normalized(away) * helpingAcceleration * boxRigidbody2D->Mass());
    }
}

void Box::OnCollisionExit(const Collision& collision) {
    if (PlayerFSM* drop = PlayerFSM::Of(collision.collider)) {
        drop->SetForceSendLayers(drop->parameter.stateNow);
    } else if (const Transform* left = collision.object.transform;
               _carrier == left || (left == transform->Parent() && left->HasTag("MoveGround"))) {
        ResetParent();
    }
}

void Box::SetLight() {
    ++currentLightCount;
    ActiveLightMask(true);
    if (lightMask) {
        lightMask->CatchTransform().SetPosition(transform->Position());
    }
}

void Box::LeaveLightMask() {
    if (--currentLightCount <= 0) {
        ActiveLightMask(false);
    }
}

void Box::SetWindDir(Vec2 dir) {
    ++currentWindCount;
    ActiveWindMask(true);
    if (windMask) {
        windMask->CatchTransform().SetPosition(transform->Position());
        // The latest call sets the direction; the count decides only whether the mask shows.
        windMask->SetDir(dir);
    }
}

void Box::LeaveWindMask() {
    if (--currentWindCount <= 0) {
        ActiveWindMask(false);
    }
}

void Box::ActiveLightMask(bool active) {
    if (lightMask) {
        lightMask->object->SetActive(active);
    }
}

void Box::ActiveWindMask(bool active) {
    if (windMask) {
        windMask->object->SetActive(active);
    }
}

void Box::ResetParent() {
    object->tag = "Box";
    _carrier = nullptr;
    // The tag and the carrier are reset in any case; only the change of parent needs an active box
    // and an original parent to return to.
    if (object->IsActive() && transform->Parent() && oriParent && oriParent != transform->Parent()) {
        transform->SetParent(&*oriParent);
    }
}

void Box::KeepBoxSize() {
    if (transform->Parent() && !Approximately(transform->Scale(), oriScale)) {
        // The local scale is multiplied by the parent's, so it is divided out here: an original
        // scale of 1 under a parent of 2 gives 0.5.
        transform->SetLocalScale(oriScale / transform->Parent()->Scale());
    }
}
