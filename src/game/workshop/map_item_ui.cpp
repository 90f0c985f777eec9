/*
 * Draws one cell of the map lists, starts the fetch of its icon, and hands the cell to the detail
 * screen when it is tapped or liked.
 */
#include "game/workshop/map_item_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/workshop/map_detail_ui.h"
#include "game/workshop/map_net.h"

void MapItemUI::Describe(Type<MapItemUI>& type) {
    type.Base<MapCard>();
    REFLECT(type, popularity, button, loadingUI, chosenFrame, UpdateUI, EndLoading);
}

void MapItemUI::Start() {
    button->onClick.AddListener(this, &MapItemUI::Choose);
    likeButton->onClick.AddListener(this, [this] {
        // Comes before Choose, since the detail screen copies the count and the button state from
        // this cell.
        Like();
        Choose();
    });
}

void MapItemUI::UpdateUI() {
    ShowCard();
    popularity->text = std::to_string(mapData->popularity);
    if (!mapData->iconUrl.empty()) {
        // The loading mark stays until this routine has the picture and calls EndLoading.
        StartRoutine(MapNet::Instance().DownloadImageIE(mapData, this));
    }
}

void MapItemUI::EndLoading() {
    loadingUI->SetActive(false);
    GetComponent<Animator>()->SetEnabled(false);
}

void MapItemUI::Choose() {
    Ref(FindFirst<MapDetailUI>())->Show(*this);
    MapNet::Instance().mapData = mapData;
}
