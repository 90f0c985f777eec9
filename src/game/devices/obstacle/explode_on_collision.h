#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/prelude.h"

namespace engine {
class SpriteShatter;
}

/// A block that shatters when ice or a box hits it fast enough.
class ExplodeOnCollision : public Component {
public:
    float MinVelocity = 0;  ///< The relative speed that a hit must exceed.
    AudioClip clip;
    Ref<Transform> brokeParent;  ///< Receives the fragments; made when it is needed.

    static void Describe(Type<ExplodeOnCollision>& type);
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

    void SetChildRigidbody2dMass(float mass);
    void SetChildRigidbody2dDrag(float drag);

private:
    Ref<SpriteShatter> _shatter;
};
