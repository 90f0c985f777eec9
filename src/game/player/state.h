#pragma once

class PlayerFSM;
struct Parameter;

/// One form of the drop. The drop builds all three and keeps them, so their flags outlast a switch.
class IState {
public:
    explicit IState(PlayerFSM& drop);
    virtual ~IState() = default;

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}

protected:
    /// What ice and gas share on entry: they fall by the engine's gravity, upright, and carry no charge.
    void UseEngineGravity(float scale) const;
    void LimitVerticalSpeed() const;

    PlayerFSM& manager;
    Parameter& parameter;
};
