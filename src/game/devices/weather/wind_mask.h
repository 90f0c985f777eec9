#pragma once

#include "game/devices/weather/shape_mask.h"

/// The calm behind a block in the wind, in which gas is not blown.
class WindMask : public ShapeMask {
public:
    Vec2 windDir{0};
    float maskHeight = 10;  ///< The shadow's length.

    static void Describe(Type<WindMask>& type);
    void LateUpdate() override { ChangeWindDir(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetDir(Vec2 dir);
    void ChangeWindDir();
};
