#pragma once

#include "game/devices/weather/shape_mask.h"

/// A block's shadow in harmful light, in which a drop is safe.
class LightMask : public ShapeMask {
public:
    float lightAngle = 270;  ///< The way that the light shines: 270 is straight down.
    float maskHeight = 10;   ///< The shadow's length.

    static void Describe(Type<LightMask>& type);
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
