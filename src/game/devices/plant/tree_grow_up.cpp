/*
 * Grows a sapling either at the start, if isGrowedInStart is set, or at the first touch of a drop
 * that is no clone. Both ways lead through GrownAnimation, which blooms the RebornPosition found
 * in Awake and bears the leaf unless that was collected before.
 */
#include "game/devices/plant/tree_grow_up.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/audio_control.h"
#include "game/devices/plant/reborn_position.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"
#include "game/progression/life_leaf.h"
#include "game/progression/life_leaf_manager.h"

namespace {

constexpr float ripeningSeconds = 1;
constexpr Vec2 leafRise{0, 1};
constexpr float riseSeconds = 0.5f;

}  // namespace

void TreeGrowUp::Describe(Type<TreeGrowUp>& type) {
    type.Base<LeafBearer>();
    REFLECT(type, isGrowedInStart, audioClip, animator, isInArea, lifeLeaf, isGrowOver, GrownAnimation);
    type.Property<&TreeGrowUp::CanCompassed>("CanCompassed");
}

void TreeGrowUp::Awake() {
    rebornPosition = GetComponent<RebornPosition>();
    isGrowOver = false;
}

void TreeGrowUp::Start() {
    // The leaf is hidden before any growing, since GrownAnimation may show it again at once.
    if (lifeLeaf) {
        lifeLeaf->object->SetActive(false);
    }
    if (isGrowedInStart) {
        GrownAnimation(true);
    }
}

void TreeGrowUp::OnTriggerEnter(Collider& other) {
    if (LevelManager::Instance().IsInEditMode()) {
        return;
    }
    playerFsm = PlayerFSM::Of(other);
    if (playerFsm && !playerFsm->IsClone() && !isInArea && !isGrowedInStart) {
        GrownAnimation(false);
        isInArea = true;
    }
}

void TreeGrowUp::GrownAnimation(bool atStart) {
    if (!atStart) {
        // Growth can also be asked for by name through the reflected method, with no drop having
        // touched the tree.
        if (playerFsm) {
            PlayerFSM::PlayEffect(playerFsm->parameter._jumpParticles);
        }
        LevelManager::Instance().AddCollectionsNumNow();
        AudioControl::Instance().ChangeSoundEffect(audioClip, 1);
    }
    animator->SetBool("isGrow", true);
    rebornPosition->BloomAnimation();
    if (lifeLeaf && !LifeLeafManager::Instance().CheckLifeLeafHasCollected(lifeLeafId)) {
        BearLeaf();
    }
    isGrowOver = true;
}

void TreeGrowUp::BearLeaf() {
    lifeLeaf->SetGrowPercent(0);
    lifeLeaf->object->SetActive(true);
    // The action holds a copy of the id, so it does not reach back into the tree when the leaf is
    // taken.
    lifeLeaf->OnTriggerPlayerAction = [id = lifeLeafId] { LifeLeafManager::Instance().SaveLifeLeafId(id); };
    TweenProperty(this, *lifeLeaf, &LifeLeaf::GrowPercent, &LifeLeaf::SetGrowPercent, 1, ripeningSeconds);
    // The leaf rises one unit from where it stands in half a second, and goes on ripening for
    // another half.
    TweenMove(this, *lifeLeaf->transform, leafRise, riseSeconds).Relative();
}
