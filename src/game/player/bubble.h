#pragma once

#include "game/core/prelude.h"

class PlayerFSM;

/// The invincibility bubble. It sticks to the drop that made it, or else to the scene's first.
class Bubble : public Component {
public:
    static void Describe(Type<Bubble>& type);
    void Start() override;
    void LateUpdate() override;
    void Follow(PlayerFSM& drop);

private:
    Ref<PlayerFSM> _playerFsm;
};
