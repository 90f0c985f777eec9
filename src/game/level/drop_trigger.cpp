#include "game/level/drop_trigger.h"

#include "engine/physics/collider.h"
#include "game/player/player_fsm.h"

void DropTrigger::Describe(Type<DropTrigger>& type) {
    REFLECT(type, onEnter, _hasFired);
}

void DropTrigger::OnTriggerEnter(Collider& other) {
    // A clone that runs ahead must not start what is meant for the player's arrival.
    const PlayerFSM* drop = PlayerFSM::Of(other);
    if (drop && !drop->IsClone() && !std::exchange(_hasFired, true)) {
        onEnter.Invoke();
    }
}
