/*
 * Passes requests for rewarded videos on to the advertising service, whose callback hands the
 * award to RewardManager. Start sets up Loom, through whose queue changes of the drop's control
 * go.
 */
#include "game/adverts/ad_manager.h"

#include "game/adverts/reward_manager.h"
#include "game/core/loom.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"
#include "services/adverts.h"

void AdManager::Describe(Type<AdManager>& type) {
    REFLECT(type, mediaName, account, showAutoAd, SetPlayerControl);
}

void AdManager::Start() {
    Loom::Initialize();
}

void AdManager::showAutoAd(AdAwardType adAwardType) {
    services::Adverts::ShowRewardedVideo(
        "default", [adAwardType] { RewardManager::Instance()->OnRewardSucceed(adAwardType, false); });
}

void AdManager::SetPlayerControl(bool control) {
    Loom::QueueOnMainThread([control](const std::any&) {
        // Looked up when the queued call runs, as the drop may have changed since it was asked
        // for.
        if (const Ref<PlayerFSM> drop = LevelManager::Instance().FirstDrop()) {
            drop->SetControl(control);
        }
    });
}
