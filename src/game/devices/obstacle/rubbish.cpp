/*
 * Answers a touch by a drop: one that is not ice loses a point of health, while ice sends the
 * litter spinning off until it is destroyed. Other colliders are ignored.
 */
#include "game/devices/obstacle/rubbish.h"

#include "engine/input/haptic_source.h"
#include "engine/physics/collision.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float halfTurnSeconds = 0.25f;
constexpr float flightReach = 10;
constexpr float flightSeconds = 1;
constexpr int knockHaptic = 10005;

}  // namespace

void Rubbish::OnCollisionEnter(const Collision& collision) {
    PlayerFSM* drop = PlayerFSM::Of(collision.collider);
    if (!drop) {
        return;
    }
    if (!drop->Is(StateType::Ice)) {
        drop->PlayerDamage(1);
        return;
    }
    TweenRotate(this, *transform, 180, halfTurnSeconds)
        .Relative()
        .SetEase(Ease::Linear)
        .SetLoops(Tween::endless, Loop::Incremental);
    // With its collider off, the litter can neither hurt nor be knocked again during its second of
    // flight.
    collision.ownCollider.SetEnabled(false);
    // It flies away from the drop, 10 units sideways and 10 up; at equal x it goes left.
    const float side = transform->Position().x > drop->GetPlayerPos().x ? 1 : -1;
    TweenMove(this, *transform, Vec2(side, 1) * flightReach, flightSeconds).Relative().OnComplete([this] {
        Destroy(*object);
    });
    LevelManager::Instance().Haptics().PlayPreset(knockHaptic);
}
