#pragma once

#include "game/player/state.h"

/// Gas: a cloud that rises, drifts sideways, sinks a little at each jump, and passes through other drops.
class Gas_State final : public IState {
public:
    using IState::IState;

    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    void Sink();
    void Move();

    bool isGasJumpPressed = false;
};
