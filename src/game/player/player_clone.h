#pragma once

#include "game/player/player_fsm.h"

/// A second drop, grown by a clone plant. The level does not count it as a player, and its death only removes
/// it. It takes its parent's orders, whichever device they come from.
class PlayerClone final : public PlayerFSM {
public:
    Ref<PlayerFSM> parentPlayer;

    static void Describe(Type<PlayerClone>& type);
    void Start() override;
    void Update() override;
    bool IsClone() const override { return true; }
    void PlayerDied() override { Destroy(*object); }
};
