/*
 * Shows the result of a run on the map that `MapNet::Chosen` gives, then counts the clear and
 * offers a new record. `UpdateUI` fills the panel, while `Start` changes `mapData` and hands the
 * change to `CloudMapStore`. With a null map just the player's own time and the rate are set, and
 * a map with an empty `objectId` is shown but not counted.
 */
#include "game/workshop/run_clear_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/time_text.h"
#include "game/level/level_manager.h"
#include "game/workshop/account/orvex_passport_login_manager.h"
#include "game/workshop/cloud_map_store.h"
#include "game/workshop/map_net.h"

void RunClearUI::Describe(Type<RunClearUI>& type) {
    type.Base<MapCard>();
    REFLECT(type, downloadCount, clearRate, fastUser, fastTime, myTime, UpdateUI);
}

void RunClearUI::Start() {
    LevelManager& level = LevelManager::Instance();
    level.TimeStop();
    mapData = MapNet::Chosen();
    // The panel shows the record as it stood before this clear.
    UpdateUI();
    if (!mapData || mapData->objectId.empty()) {
        likeButton->interactable = false;
        return;
    }
    ++mapData->clearCount;
    CloudMapStore::Instance().AddClearCount(*mapData);
    likeButton->onClick.AddListener(this, [this] { Like(); });
    // Zero means no record yet, so a first clear takes it; an equal time does too, as 42.5 against
    // 42.5 passes.
    if (mapData->fastTime == 0 || level.time <= mapData->fastTime) {
        const OrvexPassportLoginManager* account = OrvexPassportLoginManager::SignedIn();
        mapData->fastTime = level.time;
        mapData->fastUser = account ? account->Name : "匿名";
        CloudMapStore::Instance().UpdateFastRecord(*mapData);
    }
}

void RunClearUI::UpdateUI() {
    myTime->text = TimeText(LevelManager::Instance().time);
    clearRate->text = "100%";
    if (!mapData) {
        return;
    }
    ShowCard();
    downloadCount->text = std::to_string(mapData->downloadCount);
    if (mapData->fastTime > 0) {
        ShowPlainly(*fastUser, mapData->fastUser);
        fastTime->text = TimeText(mapData->fastTime);
    }
}
