#include "game/level/drop_trigger.h"

#include "engine/physics/collider.h"

void DropTrigger::Describe(Type<DropTrigger>& type) {
    REFLECT(type, onEnter, _hasFired);
}

void DropTrigger::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player") && !std::exchange(_hasFired, true)) {
        onEnter.Invoke();
    }
}
