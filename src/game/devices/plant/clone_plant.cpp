#include "game/devices/plant/clone_plant.h"

#include "engine/physics/collider.h"
#include "game/player/player_clone.h"

void ClonePlant::Describe(Type<ClonePlant>& type) {
    REFLECT(type, CloneTemplate, onClone);
}

void ClonePlant::OnTriggerEnter(Collider& other) {
    PlayerFSM* drop = PlayerFSM::Of(other);
    if (!drop || drop->IsClone() || clonesDic[drop]) {
        return;
    }
    // Two bodies at exactly one place have no direction in which to part.
    constexpr Vec3 nudge{-0.1f, 0, 0};
    const Ref<PlayerClone> clone =
        Instantiate(CloneTemplate, drop->GetPlayerPos() + nudge).GetComponent<PlayerClone>();
    clone->parentPlayer = drop;
    clonesDic[drop] = clone;
    onClone.Invoke();
}
