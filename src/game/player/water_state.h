#pragma once

#include "engine/core/math.h"
#include "game/player/state.h"

/// Water: it runs without friction, jumps, swims, and is the only form that carries charge, with which it
/// falls along the field that it is in.
class Water_State final : public IState {
public:
    using IState::IState;

    /// Running and jumping work only while gravity points along one of the four axes.
    static bool IsAlongAnAxis(engine::Vec2 direction);

    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    void OnEnterGround();
    void OnleaveGround();
    void TakeJumpRequest();
    void UpdateCharge();
    void TurnUpright();
    void Jump();
    void Move();
    void CrossWaterEdges();
    void PlayLanding();

    bool isWaterJumpPressed = false;
    bool isUnderWaterJumpPressed = false;
    bool isPlayAudio = false;  ///< This form has started the movement sound.
    float coyoteTimeCounter = 0;
    bool hasJumped = false;  ///< Since the last landing.
};
