#pragma once

#include "engine/audio/audio_clip.h"
#include "game/progression/leaf_bearer.h"

namespace engine {
class ParticleSystem;
}

/// A leaf to pick: in a level, on a growing tree, or on the life tree. Only a ripe one can be picked.
class LifeLeaf : public LeafBearer {
public:
    std::function<void()> OnTriggerPlayerAction;
    Vec2 _growSize{0.5f, 1};  ///< Its scale when just picked, and when ripe.
    AudioClip audioClip;
    Template pickEffect;                            ///< Left behind for a moment where it is picked.
    std::vector<Ref<ParticleSystem>> growParticle;  ///< Shown while it is ripe.
    bool growAwake = true;                          ///< It starts ripe.
    bool isTreeLeaf = false;                        ///< It hangs on the life tree, and has no id.

    static void Describe(Type<LifeLeaf>& type);
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void GetLeaf();
    float GrowPercent() const { return _growPercent; }
    void SetGrowPercent(float ripeness);
    void SetColliderActive(bool active);
    void SetParticle(bool active);

private:
    void ShowGrowth();

    Ref<Collider> _leafCollider2D;
    float _growPercent = 0;
};
