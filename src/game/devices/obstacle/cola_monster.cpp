/*
 * Walks an enemy to and fro and lays it down for a while when ice hits it. Each physics step moves
 * it unless it is down, swings the feet, probes for walls and ledges, and runs the timer that gets
 * it up again. CollisionIce sets either hit or dead, never both. SetDown reads dead to choose the
 * eyes, so the flags must be changed before it is called.
 */
#include "game/devices/obstacle/cola_monster.h"

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float widestSwing = 24;
constexpr float swingPerStep = 0.8f;
constexpr int stepsPerStride = 48;
constexpr float secondsBetweenTurns = 0.5f;
constexpr float stunSeconds = 2;
constexpr float knockOutSeconds = 8;
constexpr float headHalfWidth = 0.4f;
constexpr float standingMass = 2;
constexpr float lyingMass = 30;
constexpr float slump = 0.25f;

}  // namespace

void ColaMonster::Describe(Type<ColaMonster>& type) {
    REFLECT(type, moveSpeed, maxDistance, layer, facePointUp, facePointDown, facePointCGround,
            facePointUGround, lFoot, rFoot, sprite, dEye1, dEye2, eye);
    REFLECT(type, _collidedWall, _collidedGround, _uncollidedGround, hit, dead, inWater, distance, turnTime,
            hitTime, deadTime, CollisionIce);
}

void ColaMonster::Start() {
    _rigidbody2D = GetComponent<Body>();
}

void ColaMonster::FixedUpdate() {
    if (!hit && !dead) {
        transform->Translate(Vec2(moveSpeed, _rigidbody2D->velocity.y) * Time::step);
        distance += std::abs(moveSpeed) * Time::step;
    }
    SwingFeet();
    TurnIfBlocked();
    // Each flag is tested before its timer advances, so only the timer of the present state runs.
    if ((hit && (hitTime += Time::step) > stunSeconds) ||
        (dead && (deadTime += Time::step) > knockOutSeconds)) {
        Recover();
    }
}

void ColaMonster::SwingFeet() {
    // The counter runs from 0 to 48, so the swing falls from 24 to 24 - 0.8 * 48 = -14.4 and then
    // starts again at 24.
    const float swing = widestSwing - swingPerStep * static_cast<float>(lfRotate);
    lFoot->SetLocalAngle(swing);
    rFoot->SetLocalAngle(-swing);
    lfRotate = (lfRotate + 1) % (stepsPerStride + 1);
}

void ColaMonster::TurnIfBlocked() {
    const auto probe = [this](const Ref<Transform>& from, const Ref<Transform>& to) {
        // A ray misses what it starts in, and a wall has swallowed the whole probe by the time it matters.
        return Physics::Linecast(from->Position(), to->Position(), layer, Triggers::Skip) ||
               Physics::OverlapPoint(from->Position(), layer, Triggers::Skip);
    };
    _collidedWall = probe(facePointUp, facePointDown);
    _collidedGround = probe(facePointDown, facePointCGround);
    _uncollidedGround = probe(facePointDown, facePointUGround);
    // In water, missing ground ahead is no reason to turn.
    const bool atLedge = _collidedGround && !_uncollidedGround && !inWater;
    // The pause between turns keeps a probe that is still blocked from flipping it back on the
    // next step. At a speed of 2, a free walk of 10 lasts 5 seconds.
    if ((_collidedWall || atLedge || distance >= maxDistance) && turnTime > secondsBetweenTurns) {
        transform->SetLocalScale(transform->LocalScale() * Vec3(-1, 1, 1));
        moveSpeed = -moveSpeed;
        distance = 0;
        turnTime = 0;
    }
    turnTime += Time::step;
}

void ColaMonster::OnTriggerEnter(Collider& other) {
    inWater = inWater || other.object->GetLayer() == "Water";
}

void ColaMonster::OnTriggerExit(Collider& other) {
    inWater = inWater && other.object->GetLayer() != "Water";
}

void ColaMonster::OnCollisionEnter(const Collision& collision) {
    PlayerFSM* drop = PlayerFSM::Of(collision.collider);
    if (!drop || dead) {
        return;
    }
    if (drop->Is(StateType::Ice)) {
        CollisionIce(Vec3(collision.collider.ClosestPoint(transform->Position()), 0));
    } else {
        drop->PlayerDamage(1);
    }
}

void ColaMonster::CollisionIce(Vec3 collisionPos) {
    // A hit while it is down neither restarts the timer nor lowers the sprite a second time.
    if (hit || dead) {
        return;
    }
    // The horizontal offset alone tells above from beside: contact 0.3 from the centre knocks it
    // out, 0.6 stuns it.
    dead = std::abs(collisionPos.x - transform->Position().x) < headHalfWidth;
    hit = !dead;
    (dead ? deadTime : hitTime) = 0;
    SetDown(true);
}

void ColaMonster::Recover() {
    hit = false;
    dead = false;
    SetDown(false);
}

void ColaMonster::SetDown(bool down) {
    eye->SetActive(!dead);
    dEye1->SetActive(dead);
    dEye2->SetActive(dead);
    _rigidbody2D->SetMass(down ? lyingMass : standingMass);
    // The shift is relative, so calls with true and false must alternate or the sprite drifts by
    // 0.25 each time.
    sprite->Translate(Vec2(0, down ? -slump : slump));
    const std::vector<PolygonCollider*> shapes = GetComponents<PolygonCollider>();
    // The order of the components matters: the first polygon is for standing, the second for
    // lying. With fewer than two, at() throws.
    shapes.at(0)->SetEnabled(!down);
    shapes.at(1)->SetEnabled(down);
}
