#pragma once

#include <map>

#include "game/core/prelude.h"

class PlayerClone;
class PlayerFSM;

/// Gives each drop that touches it a clone, one at a time.
class ClonePlant : public Component {
public:
    Template CloneTemplate;
    Event<> onClone;  ///< For its look and sound.

    static void Describe(Type<ClonePlant>& type);
    void OnTriggerEnter(Collider& other) override;

private:
    std::map<Ref<PlayerFSM>, Ref<PlayerClone>> clonesDic;
};
