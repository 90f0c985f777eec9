#pragma once

#include "engine/core/color.h"
#include "game/devices/fluid/fluid_volume.h"

/// A deadly liquid: any drop that touches it sinks, dissolves and dies, however invincible.
class FluidForDead : public FluidVolume {
public:
    Color mColor = Color::Clear();  ///< Of the dissolving drop's particles.
    bool isDied = false;

    static void Describe(Type<FluidForDead>& type);
    void OnTriggerEnter(Collider& other) override;
};
