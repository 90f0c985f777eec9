/*
 * Maps an award to the function that grants it, and runs that function on the main thread.
 * OnRewardSucceed looks the award up in a table, logs its text and queues the grant with Loom. The
 * grant finds its drop or button for itself when it runs, because the scene may have changed in
 * between.
 */
#include "game/adverts/reward_manager.h"

#include "game/adverts/ad_recover_life_leaves.h"
#include "game/adverts/title_ad_add.h"
#include "game/adverts/title_ad_life_leaves_speed_up.h"
#include "game/core/loom.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"
#include "game/progression/life_leaf_manager.h"

namespace {

constexpr int leavesPerAdvert = 3;
constexpr float invincibleSeconds = 20;

void MakeInvincible() {
    if (const Ref<PlayerFSM> drop = LevelManager::Instance().FirstDrop()) {
        drop->StartInvincible(invincibleSeconds);
    }
}

void AddLeaves() {
    LifeLeafManager::Instance().AddLifeLeafCount(leavesPerAdvert);
}

// The leaves are added even where nobody has fallen. Otherwise the first of the fallen, and no
// other, is asked to come back.
void AddLeavesAndRevive() {
    AddLeaves();
    if (const auto& fallen = LevelManager::Instance().diePlayers; !fallen.empty()) {
        fallen.front()->TryRebornByAd();
    }
}

void AddTitleLeaves() {
    AddLeaves();
    // Inactive buttons count too, since AdSuccess has to store the start of the cool-down even
    // while the button is hidden.
    if (auto* button = FindFirst<TitleAdAdd>(Inactive::Include)) {
        button->AdSuccess();
    }
}

void RipenTree() {
    LifeLeafManager::Instance().LifeTreeLeavesGrow(1);
    // A hidden button is found as well, so that the advert still goes into today's count.
    if (auto* button = FindFirst<TitleAdLifeLeavesSpeedUp>(Inactive::Include)) {
        button->AdSuccess();
    }
}

void ReturnSpentLeaves() {
    if (const Ref<PlayerFSM> drop = LevelManager::Instance().FirstDrop()) {
        LifeLeafManager::Instance().AddLifeLeafCount(drop->DieForLeavesCount());
    }
    // The buttons are turned off even when there was no drop to give leaves for.
    for (AdRecoverLifeLeaves* button : FindAll<AdRecoverLifeLeaves>(Inactive::Include)) {
        button->Interactable(false);
    }
}

// What is logged for an award, and what grants it. A null `grant` means that the award is logged
// and nothing is queued, as for 解锁下一关.
struct Award {
    const char* logText;
    void (*grant)();
};

/// In the order of AdAwardType.
constexpr std::array<Award, 7> awards{{{"无敌泡泡", MakeInvincible},
                                       {"解锁下一关", nullptr},
                                       {"加3片叶子", AddLeavesAndRevive},
                                       {"加3片叶子", AddLeaves},
                                       {"加3片叶子", AddTitleLeaves},
                                       {"完成叶子生长", RipenTree},
                                       {"恢复玩家损耗的叶子", ReturnSpentLeaves}}};

}  // namespace

void RewardManager::Describe(Type<RewardManager>& type) {
    REFLECT(type, OnRewardSucceed);
}

void RewardManager::OnRewardSucceed(AdAwardType currentAdAwardType, bool /*debug*/) {
    Loom::Initialize();
    const auto index = static_cast<size_t>(currentAdAwardType);
    // A negative value becomes a huge one in the cast to size_t, so this one check covers both
    // ends.
    if (index >= awards.size()) {
        throw std::out_of_range("currentAdAwardType");
    }
    Log::Info("{}", awards[index].logText);
    if (const auto grant = awards[index].grant) {
        Loom::QueueOnMainThread([grant](const std::any&) { grant(); });
    }
}
