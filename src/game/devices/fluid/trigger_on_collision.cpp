/*
 * Passes a drop's collisions on to event lists, with Relay choosing the lists for both the enter
 * and the stay callbacks. Colliders that don't belong to a drop fire nothing.
 */
#include "game/devices/fluid/trigger_on_collision.h"

#include "engine/physics/collision.h"
#include "game/player/player_fsm.h"

namespace {

// The four lists have the same type, so a call with two of them swapped would still compile.
// Callers must keep the order any, water, ice, gas; a drop that is neither water nor ice fires the
// gas list.
void Relay(const Collision& collision, Event<>& any, Event<>& water, Event<>& ice, Event<>& gas) {
    if (const PlayerFSM* drop = PlayerFSM::Of(collision.collider)) {
        any.Invoke();
        (drop->Is(StateType::Water) ? water : drop->Is(StateType::Ice) ? ice : gas).Invoke();
    }
}

}  // namespace

void TriggerOnCollision::Describe(Type<TriggerOnCollision>& type) {
    REFLECT(type, OnEnterCollision, OnStayCollision, OnLeaveCollision, OnIceEnterCollision,
            OnIceStayCollision, OnIceLeaveCollision, OnWaterEnterCollision, OnWaterStayCollision,
            OnWaterLeaveCollision, OnGasEnterCollision, OnGasStayCollision, OnGasLeaveCollision);
}

void TriggerOnCollision::OnCollisionEnter(const Collision& collision) {
    Relay(collision, OnEnterCollision, OnWaterEnterCollision, OnIceEnterCollision, OnGasEnterCollision);
}

void TriggerOnCollision::OnCollisionStay(const Collision& collision) {
    Relay(collision, OnStayCollision, OnWaterStayCollision, OnIceStayCollision, OnGasStayCollision);
}
