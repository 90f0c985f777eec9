#pragma once

#include "game/devices/fluid/fluid_volume.h"

/// Ordinary water: it heals a drop that enters, condenses gas, and lets water leap out through its surface.
class FluidForPlayer : public FluidVolume {
public:
    bool canLeaveJump = true;   ///< Without it, leaving changes none of the drop's water flags.
    bool isUnderWater = false;  ///< Whether the last crossing was an entry.
    int _healthToAdd = 3;
    bool jumpLeaveWater = true;

    static void Describe(Type<FluidForPlayer>& type);
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<Collider> _catchCollider2D;
};
