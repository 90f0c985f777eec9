#include "game/screens/ui_controller.h"

#include "engine/physics/body.h"
#include "engine/ui/text.h"
#include "game/adverts/ad_manager.h"
#include "game/adverts/reward_manager.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"
#include "game/screens/tips_ui.h"

void UIController::Describe(Type<UIController>& type) {
    REFLECT(type, buildConfigSo, _panel, healthList, healthIcon, leafCountText, hideLeafCountX, lifeLeafPanel,
            tipsPanel);
    REFLECT(type, UpdateHealth, UpdateLeaf, SetPlayerController, PlayerFreezed, PlayerUnfreezed);
    REFLECT(type, AdvertisementNextLevel, AdvertisementLifeLeafForReborn, AdvertisementLifeLeafForStore,
            AdvertisementLifeLeafForTitle, AdGrowLifeLeaf, AdRecoverLifeLeaves);
}

void UIController::Awake() {
    if (_panel) {
        _panel->SetActive(false);
    }
}

void UIController::UpdateHealth() {
    const Ref<PlayerFSM> drop = LevelManager::Instance().FirstDrop();
    if (!healthList || !drop) {
        return;
    }
    healthList->DestroyChildren();
    for (int point = 0; point < drop->parameter.health; ++point) {
        Instantiate(healthIcon, healthList.Get());
    }
}

void UIController::UpdateLeaf(int count) {
    if (leafCountText) {
        leafCountText->text = fmt::format("{}{}", hideLeafCountX ? "" : "x ", count);
    }
}

void UIController::SetPlayerController(bool control) {
    LevelManager& level = LevelManager::Instance();
    if (level.IsInEditMode()) {
        return;
    }
    for (const Ref<PlayerFSM>& drop : level.playerFsms) {
        drop->SetControl(control);
    }
    level.TimePause(!control);
}

void UIController::PlayerFreezed() {
    for (const Ref<PlayerFSM>& drop : LevelManager::Instance().playerFsms) {
        drop->parameter.rb2D->SetKinematic(true);
        drop->parameter.rb2D->velocity = {};
    }
}

void UIController::PlayerUnfreezed() {
    for (const Ref<PlayerFSM>& drop : LevelManager::Instance().playerFsms) {
        drop->parameter.rb2D->SetKinematic(false);
    }
}

void UIController::AskForAward(AdAwardType award) const {
    if (buildConfigSo && buildConfigSo->skipAd) {
        RewardManager::Instance()->OnRewardSucceed(award, false);
    } else {
        AdManager::instance()->showAutoAd(award);
    }
}
