#pragma once

#include "game/core/prelude.h"

/// An electric field, along which a charged drop falls and an orb is pushed.
class ElectricArea : public Component {
public:
    Vec2Int direct{0, 1};      ///< In the world, however the object is turned.
    float electricPower = 10;  ///< The speed that an orb gains as it enters.

    static void Describe(Type<ElectricArea>& type);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
