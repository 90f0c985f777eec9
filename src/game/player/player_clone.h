#pragma once

#include "game/player/player_fsm.h"

/// A second drop, grown by a clone plant. The level does not count it as a player, and its death only removes
/// it.
class PlayerClone final : public PlayerFSM {
public:
    Ref<PlayerFSM> parentPlayer;

    static void Describe(Type<PlayerClone>& type);
    bool IsClone() const override { return true; }
    void PlayerDied() override { Destroy(*object); }
};
