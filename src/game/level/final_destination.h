#pragma once

#include "engine/audio/audio_clip.h"
#include "game/level/compass_target.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

class PlayerFSM;

/// The goal. A drop that enters it, clones aside, clears the level and grows the life tree.
class FinalDestination : public Component, public ICompassTarget {
public:
    Event<> FinalEvent;  ///< At the end of every entry outside the editor's edit mode.
    Ref<ParticleSystem> _staticParticles;
    Ref<ParticleSystem> _bloomParticles;
    AudioClip audioClip;
    Ref<Animator> animator;
    bool isGetIn = false;  ///< It has bloomed, which it does only once.

    static void Describe(Type<FinalDestination>& type);
    void OnTriggerEnter(Collider& other) override;
    bool CanCompassed() const override { return true; }
    Transform& TargetTransform() const override { return *transform; }

    void FinalHaptic();
    /// Also takes control from the drop that entered last.
    void StopParticles();
    /// A first clear is recorded and grows the tree freely; any other draws on the day's allowance.
    void SetTreeGrowUp();

private:
    void Bloom();

    Ref<PlayerFSM> _playerFsm;
};
