#pragma once

#include "engine/audio/audio_clip.h"
#include "game/level/compass_target.h"
#include "game/progression/leaf_bearer.h"

namespace engine {
class Animator;
}

class LifeLeaf;
class PlayerFSM;
class RebornPosition;

/// A sapling that a drop waters: it counts as collected, becomes the checkpoint, and bears a leaf once.
class TreeGrowUp : public LeafBearer, public ICompassTarget {
public:
    bool isGrowedInStart = false;
    AudioClip audioClip;
    Ref<Animator> animator;
    Ref<LifeLeaf> lifeLeaf;
    bool isGrowOver = false;

    static void Describe(Type<TreeGrowUp>& type);
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    bool CanCompassed() const override { return !isGrowOver; }
    Transform& TargetTransform() const override { return *transform; }
    /// At the start it grows silently, and does not count.
    void GrownAnimation(bool atStart);

private:
    void BearLeaf();

    bool isInArea = false;
    Ref<RebornPosition> rebornPosition;
    Ref<PlayerFSM> playerFsm;
};
