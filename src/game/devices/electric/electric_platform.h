#pragma once

#include "game/core/prelude.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

/// A slab that charge electrifies for a while, during which orbs and the chosen layers pass through it.
class ElectricPlatform : public Component {
public:
    float electricTime = 0;  ///< Seconds that one powering lasts; a touch meanwhile adds nothing.
    LayerMask exLayer;
    Ref<SpriteRenderer> normalPlatform;
    Ref<SpriteRenderer> electricPlatform;
    Ref<SceneObject> upElectrode;
    Ref<SceneObject> downElectrode;
    float chargeTime = 0;  ///< Seconds left.

    static void Describe(Type<ElectricPlatform>& type);
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsElectric() const;
    void PowerOn() { SetPowered(true); }
    void PowerOff() { SetPowered(false); }

private:
    void SetPowered(bool powered);
};
