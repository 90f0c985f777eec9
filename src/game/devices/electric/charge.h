#pragma once

#include "game/core/prelude.h"

namespace engine {
class Body;
class ParticleSystem;
}  // namespace engine

/// A flying orb of charge. It charges a water drop, and ends on terrain, water and air walls.
class Charge : public Component {
public:
    float duration = 5;  ///< Seconds of charge that it gives.
    Ref<ParticleSystem> chargeParticleSystem;
    Template disappearedPS;
    Ref<Body> chargeRd;

    static void Describe(Type<Charge>& type);
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    /// Uses the orb up, once.
    void OnChargeDestroy();

private:
    bool _used = false;
};
