/*
 * Moves a gas cloud that chases a nearby drop and otherwise drifts between random points in a
 * rectangle. Update chooses between the two each frame, and both use MoveTo and Face. Hurting a
 * drop sets isGetHurt, which suspends the chase for three seconds; touching water destroys the
 * cloud.
 */
#include "game/devices/obstacle/polluting_gas.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/devices/fluid/fluid_for_player.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float arrivalDistance = 0.1f;
constexpr float restSeconds = 3;

}  // namespace

void PollutingGas::Describe(Type<PollutingGas>& type) {
    REFLECT(type, playerFsm, WaitTime, startWaitTime, movePos, leftDownPos, rightUpPos, speed, radius,
            isGetHurt, isGas, isPursuit);
}

void PollutingGas::Update() {
    // The search repeats each frame until a player is found; until then the cloud roams.
    if (!playerFsm) {
        const SceneObject* player = FindWithTag("Player");
        playerFsm = player ? player->GetComponent<PlayerFSM>() : nullptr;
    }
    isGas = playerFsm && playerFsm->Is(StateType::Gas);
    // The squared distance is compared with radius itself, so a radius of 9 reaches 3 units.
    isPursuit = playerFsm && !isGas &&
                std::pow(Distance(transform->Position(), playerFsm->GetPlayerPos()), 2) <= radius;
    if (isPursuit && !isGetHurt) {
        MoveTo(playerFsm->GetPlayerPos());
        Face(*playerFsm->transform);
    } else {
        Roam();
    }
}

void PollutingGas::Roam() {
    MoveTo(movePos->Position());
    if (Distance(Vec2(transform->Position()), Vec2(movePos->Position())) < arrivalDistance) {
        if (WaitTime <= 0) {
            const Vec3 low = leftDownPos->Position();
            const Vec3 high = rightUpPos->Position();
            // The marker itself is moved, so it must not travel with the cloud, or the cloud would
            // never reach it.
            movePos->SetPosition(Vec3{Random().Range(low.x, high.x), Random().Range(low.y, high.y), 0});
            WaitTime = startWaitTime;
        } else {
            WaitTime -= Time::Delta();
        }
    }
    Face(*movePos);
}

void PollutingGas::MoveTo(Vec2 goal) {
    transform->SetPosition(Vec3(MoveTowards(Vec2(transform->Position()), goal, speed * Time::Delta()), 0));
}

void PollutingGas::Face(const Transform& target) {
    // A side of 0 keeps the old facing, since multiplying by it would flatten the cloud. The x
    // scale is positive when the target lies to the left, and abs keeps repeated calls from
    // flipping it.
    if (const float side = Sign(transform->Position().x - target.Position().x); side != 0) {
        Vec3 scale = transform->LocalScale();
        scale.x = side * std::abs(scale.x);
        transform->SetLocalScale(scale);
    }
}

void PollutingGas::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<FluidForPlayer>()) {
        Log::Info("污染气体碰到水，消散了");
        Destroy(*object);
    }
    if (auto* drop = other.GetComponent<PlayerFSM>(); drop && !drop->Is(StateType::Gas)) {
        drop->PlayerDamage(1);
        isGetHurt = true;
        Invoke([this] { isGetHurt = false; }, restSeconds);
    }
}
