#pragma once

#include "game/core/prelude.h"

class PlayerFSM;

/// The hinged bar of a water switch. Swung far enough by ice, it fires once, freezes, and waits for the
/// opposite swing.
class WaterSwitchTrigger : public Component {
public:
    float maxAngle = 90;  ///< The whole swing.
    bool canRepeat = false;
    int triggerCount = 0;
    std::function<void()> RightAction;
    std::function<void()> LeftAction;
    bool isTime2Right = false;  ///< Which swing fires next.

    static void Describe(Type<WaterSwitchTrigger>& type);
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    void FreezeRotation(bool active);
    /// From 0..360 to (-180, 180].
    static float CheckAngle(float value) { return value > 180 ? value - 360 : value; }

private:
    Vec3 _angle{0};
    Ref<PlayerFSM> _playerFsm;  ///< The last drop to begin touching it.
};
