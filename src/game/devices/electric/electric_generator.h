#pragma once

#include "game/core/prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

/// Launches a charge orb along its up axis at a fixed interval.
class ElectricGenerator : public Component {
public:
    float generateTime = 1;  ///< Seconds between orbs; zero or less stops it.
    Template chargeTemplate;
    Ref<Transform> generatePoint;
    Ref<ParticleSystem> chargeParticleSystem;  ///< Hidden from the first frame on.
    float velocity = 5;
    Ref<Transform> fillTransform;  ///< The bar that fills towards the next launch.
    Ref<Animator> animator;
    bool isEditorMode = false;  ///< Holds the count at zero.

    static void Describe(Type<ElectricGenerator>& type);
    void Start() override;
    void Update() override;

    /// False from a launch until the next counting frame.
    bool IsChargeTime() const { return isChargeTime; }

private:
    void ShowProgress();
    void Launch();

    float _waitTime = 0;
    float _percent = 0;
    bool isChargeTime = false;
};
