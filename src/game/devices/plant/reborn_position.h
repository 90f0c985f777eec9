#pragma once

#include "game/core/prelude.h"

namespace engine {
class ParticleSystem;
}

/// A checkpoint. Drops are reborn at the one that bloomed last.
class RebornPosition : public Component {
public:
    Ref<ParticleSystem> _staticParticles;  ///< Shown until it blooms.
    Ref<ParticleSystem> _bloomParticles;
    bool isRecord = false;
    Event<> onBloom;  ///< For its look and sound.

    static void Describe(Type<RebornPosition>& type);

    void BloomAnimation();
    void StopParticles();
};

/// Makes the checkpoint on its object bloom when a drop first comes by.
class RebornPositionTrigger : public Component {
public:
    bool isInArea = false;

    static void Describe(Type<RebornPositionTrigger>& type);
    void OnTriggerEnter(Collider& other) override;
};
