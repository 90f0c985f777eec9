/*
 * Drives the detail screen of the browser. A cell hands itself to Show, which moves the selection
 * frame, shares the cell's map record and redraws; Update then keeps the icon and the delete
 * button current. Play enters the run scene or downloads first, and OnLike carries a like back to
 * the cell.
 */
#include "game/workshop/map_detail_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/time_text.h"
#include "game/workshop/account/orvex_passport_login_manager.h"
#include "game/workshop/cloud_map_store.h"
#include "game/workshop/map_item_ui.h"
#include "game/workshop/map_net.h"
#include "game/workshop/map_workshop.h"

void MapDetailUI::Describe(Type<MapDetailUI>& type) {
    type.Base<MapCard>();
    REFLECT(type, popularity, clearRate, fastUser, fastTime, playButton, deleteUIButton, deleteButton,
            mapItemUI, onShown, UpdateUI);
}

void MapDetailUI::Start() {
    playButton->onClick.AddListener(this, &MapDetailUI::Play);
    likeButton->onClick.AddListener(this, &MapDetailUI::OnLike);
    deleteButton->onClick.AddListener(this, [this] { CloudMapStore::Instance().DeleteMapData(*mapData); });
}

void MapDetailUI::Update() {
    // The icon may arrive, and the tab may change, while a map is shown.
    if (mapData && mapData->sprite) {
        icon->sprite = mapData->sprite;
    }
    deleteUIButton->object->SetActive(CanDelete());
}

void MapDetailUI::Show(MapItemUI& cell) {
    if (mapItemUI) {
        mapItemUI->chosenFrame->SetActive(false);
    }
    // Set after the old frame is cleared, so choosing the same cell again leaves it framed.
    cell.chosenFrame->SetActive(true);
    mapItemUI = cell;
    mapData = cell.mapData;
    UpdateUI();
    onShown.Invoke();
}

void MapDetailUI::UpdateUI() {
    if (!mapItemUI) {
        return;
    }
    ShowCard();
    popularity->text = std::to_string(mapData->popularity);
    // A like given on the cell has turned its button off, and copying that state keeps the map
    // from being liked again here.
    likeButton->interactable = mapItemUI->likeButton->interactable;
    clearRate->text = fmt::format("{}%", mapData->ClearPercent());
    // A time of 0 counts as no clear yet, and blanks the holder's name as well.
    const bool isCleared = mapData->fastTime > 0;
    ShowPlainly(*fastUser, isCleared ? mapData->fastUser : "");
    fastTime->text = isCleared ? TimeText(mapData->fastTime) : "";
}

bool MapDetailUI::CanDelete() const {
    const OrvexPassportLoginManager* account = OrvexPassportLoginManager::SignedIn();
    return mapData && account && mapData->creatorId == account->UserID &&
           MapWorkshop::Instance().currentIndex == static_cast<int>(QueryType::我的);
}

void MapDetailUI::Play() {
    if (!mapData || mapData->fileUrl.empty()) {
        return;
    }
    // Set before either routine starts, because the run scene takes its map from MapNet.
    MapNet::Instance().mapData = mapData;
    // The true makes DownloadMapIE load the level itself once the file is stored.
    StartRoutine(MapNet::IsDownloaded(*mapData) ? MapWorkshop::Instance().LoadLevel()
                                                : MapNet::Instance().DownloadMapIE(mapData, true));
}

void MapDetailUI::OnLike() {
    // Raises the shared record first, so the cell redraws with the new count; the cell's own
    // button has to be turned off separately.
    Like();
    if (mapItemUI) {
        mapItemUI->UpdateUI();
        mapItemUI->likeButton->interactable = false;
    }
}
