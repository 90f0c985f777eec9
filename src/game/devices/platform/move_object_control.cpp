/*
 * Drives a platform between two points in physics steps, turning round within 0.1 units of the
 * current goal. Update only counts the pause, Move takes the step and Arrive picks the next goal
 * and fires the event. Apart from that, it counts the harmful lights that touch it and shows its
 * shadow while there is at least one.
 */
#include "game/devices/platform/move_object_control.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/devices/weather/damage_light.h"
#include "game/devices/weather/light_mask.h"

namespace {

constexpr float arrivalDistance = 0.1f;

}  // namespace

void MoveObjectControl::Describe(Type<MoveObjectControl>& type) {
    REFLECT(type, StartPoint, EndPoint, MoveSpeed, isFilp, isMoveToEndPoint, isStayAtEndPoint, isMoveDelay,
            delayTimer, EventPlayAtStartPoint, EventPlayAtEndPoint, moveTimer, rigidbodyMove, lightMask,
            _damageLightCount, TargetPos, Move, GoMove, SetLightMask);
}

void MoveObjectControl::Awake() {
    rigidbodyMove = true;
    moveRd2D = GetComponent<Body>();
    // Inactive children are searched too, so a shadow that is already switched off is still found.
    lightMask = GetComponentInChildren<LightMask>(Inactive::Include);
    SetLightMask(false);
}

void MoveObjectControl::Update() {
    if (isMoveDelay) {
        moveTimer += Time::Delta();
    }
}

void MoveObjectControl::Move() {
    // A slow frame holds several steps, and removal waits for its end.
    if (IsDoomed()) {
        return;
    }
    const Vec2 position = transform->Position();
    const Vec2 goal = (isMoveToEndPoint ? EndPoint : StartPoint)->Position();
    // The timer starts at 0, so with pauses on, the first departure waits as well.
    if (!isMoveDelay || moveTimer > delayTimer) {
        TargetPos = MoveTowards(position, goal, MoveSpeed * Time::step);
        GoMove(Vec3(TargetPos, 0));
    }
    // The position is the one from before this step's move, so an arrival is noticed in the step
    // after it.
    if (Distance(position, goal) < arrivalDistance) {
        Arrive();
    }
}

void MoveObjectControl::Arrive() {
    // The exchange turns the goal round and yields the old one: true means that the end point was
    // reached.
    const bool atEnd = std::exchange(isMoveToEndPoint, !isMoveToEndPoint);
    if (isMoveDelay) {
        moveTimer = 0;
    } else if (atEnd && isStayAtEndPoint) {
        // Only the component goes, and not before the frame ends, so the mirroring and the event
        // below still happen.
        Destroy(*this);
    }
    if (isFilp) {
        // The factor applies to the scale saved in Start, so mirroring does not build up over the
        // trips.
        transform->SetLocalScale(_scale * Vec3(atEnd ? -1 : 1, 1, 1));
    }
    (atEnd ? EventPlayAtEndPoint : EventPlayAtStartPoint).Invoke();
}

void MoveObjectControl::GoMove(Vec3 pos) {
    // A destination is fixed in the world, and would cancel the travel of a platform that carries this one.
    if (transform->Parent() && transform->Parent()->GetComponentInParent<Body>()) {
        transform->SetPosition(Vec2(pos));
    } else {
        moveRd2D->MovePosition(pos);
    }
}

void MoveObjectControl::SetLightMask(bool shown) {
    if (lightMask) {
        lightMask->object->SetActive(shown);
    }
}

void MoveObjectControl::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<DamageLight>()) {
        ++_damageLightCount;
        SetLightMask(true);
    }
}

void MoveObjectControl::OnTriggerExit(Collider& other) {
    // With two lights on the platform, leaving one brings the count to 1 and the shadow stays;
    // leaving the second hides it.
    if (other.GetComponent<DamageLight>() && --_damageLightCount <= 0) {
        SetLightMask(false);
    }
}
