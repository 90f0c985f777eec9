#pragma once

#include "game/player/state.h"

/// Ice: a rolling ball that keeps its speed, floats, presses switches and boxes, and cannot jump.
class Ice_State final : public IState {
public:
    using IState::IState;

    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
    /// Gives the body drag while it is under water, and takes it away above.
    void CheckAndSetWaterDrag();

private:
    void Move();
    void PlayRollingSound();
    void StopRollingSound();

    bool isPlayAudioOnWater = false;
    bool isPlayAudioOnGround = false;
    bool UnderWater = false;
};
