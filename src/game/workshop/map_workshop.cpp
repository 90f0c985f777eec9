/*
 * Runs the browser of shared maps: its tabs, date filter, search, hints and the start of a level.
 * Lists are filled through RefreshInTurn, which calls RefreshMapList for one list at a time and
 * turns a service failure into the offline hint. RefreshMapList queries the store and adds a cell
 * for each map. Page, list and request counter are all indexed by QueryType, so the scene's arrays
 * must follow the order of that enum. isRefreshing is shared by scrolling, searching and the
 * hints.
 */
#include "game/workshop/map_workshop.h"

#include "engine/localisation/localization.h"
#include "engine/scene/scenes.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/scene_indexes.h"
#include "game/screens/notice_ui.h"
#include "game/workshop/account/orvex_passport_login_manager.h"
#include "game/workshop/cloud_map_store.h"
#include "game/workshop/loading_ui.h"
#include "game/workshop/map_item_ui.h"
#include "game/workshop/upload_manager.h"

using enum QueryType;

namespace {

// In the order of dataToggles: dataIndex is the position of the toggle that is on and picks the
// entry here.
constexpr std::array dateChoices{DateGap::周, DateGap::月, DateGap::无};

constexpr int IndexOf(QueryType queryType) {
    return static_cast<int>(queryType);
}

}  // namespace

void MapWorkshop::ReportFailure(const char* messageKey, const std::exception& error) {
    Log::Error("{}", error.what());
    // Also called by routines that can run with no browser in the scene; then the log line is all
    // that remains.
    if (const MapWorkshop* browser = Existing()) {
        browser->noticeUI->Open(Localization::Get(messageKey));
    }
}

void MapWorkshop::Describe(Type<MapWorkshop>& type) {
    REFLECT(type, cellTemplate, mapList, page, toggles, scrollbars, dataToggles, currentIndex, dataIndex,
            awardLevels, queryButton, queryName, myMapNumber, EditButton, loadingUI, noticeUI, emptyHint,
            offlineHint, isRefreshing, UpdateAllMapList, Retry, CheckMapAward, SwitchPage, SwitchData);
}

void MapWorkshop::Start() {
    UpdateAllMapList();
    for (const Ref<Toggle>& tab : toggles) {
        tab->onValueChanged.AddListener(this, [this] { SwitchPage(); });
    }
    for (const Ref<Toggle>& date : dataToggles) {
        date->onValueChanged.AddListener(this, &MapWorkshop::SwitchData);
    }
    // Called once by hand, so that the pages match the toggles before the first one is touched.
    SwitchPage();
    for (const QueryType list : {推荐, 最新, 最热}) {
        scrollbars[IndexOf(list)]->onValueChanged.AddListener(this, [this, list](float position) {
            // Position 0 is the end of the list and asks for more maps. The event can fire
            // repeatedly while scrolling, and the flag keeps that from stacking up queries.
            if (position <= 0 && !isRefreshing) {
                Refresh(list);
            }
        });
    }
    queryButton->onClick.AddListener(this, [this] { StartRoutine(Search()); });
    queryName->onSubmit.AddListener(this, [this] { queryButton->Click(); });
}

QueryType MapWorkshop::ShownList() const {
    // The search page belongs to no tab, and currentIndex keeps the last tab while it is open, so
    // the page itself has to be asked first.
    return page[IndexOf(搜索)]->interactable ? 搜索 : static_cast<QueryType>(currentIndex);
}

void MapWorkshop::Retry() {
    ShownList() == 搜索 ? queryButton->Click() : UpdateAllMapList();
}

void MapWorkshop::LateUpdate() {
    const QueryType shown = ShownList();
    const bool isEmpty = !isRefreshing && !mapList[IndexOf(shown)]->GetComponentInChildren<MapItemUI>();
    emptyHint->SetActive(isEmpty && !_hasFailed && shown != 我的);
    offlineHint->SetActive(isEmpty && _hasFailed);
}

void MapWorkshop::UpdateAllMapList() {
    StartRoutine(RefreshInTurn({推荐, 最新, 最热, 我的}));
    UploadManager::Instance().CheckUploadDate();
    myMapNumber->text = fmt::format("{}/{}", UploadManager::UploadCount(), UploadManager::dailyLimit);
}

// The lists are taken by value because the routine outlives the call that starts it. The first
// failure ends the turn: if 最新 fails, 最热 and 我的 are not asked for.
Task<> MapWorkshop::RefreshInTurn(std::vector<QueryType> lists) {
    _hasFailed = false;
    try {
        for (const QueryType list : lists) {
            co_await RefreshMapList(list, dateChoices.at(dataIndex));
        }
    } catch (const services::ServiceError& error) {
        Log::Error("{}", error.what());
        _hasFailed = true;
    }
}

Task<> MapWorkshop::RefreshMapList(QueryType queryType, DateGap dateGap) {
    const int list = IndexOf(queryType);
    // Numbers the requests of each list. If this one is 4 and a change of date starts 5 during the
    // wait, the reply to 4 no longer matches and is dropped, so maps of the old filter do not land
    // in the new list.
    const int request = ++_requests[list];
    // Tells the store how many maps the list holds already; just after a Clear this is 0.
    const int shown = static_cast<int>(CellsOf(queryType).size());
    const DateGap filter = queryType == 最热 ? dateGap : DateGap::无;
    std::vector<std::shared_ptr<MapData>> maps;
    isRefreshing = true;
    try {
        maps = co_await CloudMapStore::Instance().Query(queryType, shown, filter);
    } catch (...) {
        // Lowered before the error travels on, or scrolling and searching would stay blocked.
        isRefreshing = false;
        throw;
    }
    isRefreshing = false;
    if (request != _requests[list]) {
        co_return;
    }
    if (queryType == 我的) {
        // This list is replaced, not extended, and only once the reply is in, so a failed query
        // leaves the old cells standing.
        Clear(我的);
        myMapDatas = maps;
        if (OrvexPassportLoginManager::SignedIn()) {
            CheckMapAward();
        }
    }
    for (const auto& map : maps) {
        const Ref<MapItemUI> cell = Instantiate(cellTemplate, mapList[list].Get()).GetComponent<MapItemUI>();
        // Set before UpdateUI, which reads the map.
        cell->mapData = map;
        cell->UpdateUI();
    }
}

std::vector<SceneObject*> MapWorkshop::CellsOf(QueryType queryType) const {
    std::vector<SceneObject*> cells;
    for (const MapItemUI* cell : mapList[IndexOf(queryType)]->GetComponentsInChildren<MapItemUI>()) {
        // A destroyed cell can still be among the children for a while. Leaving it out keeps it
        // from being counted as shown or destroyed twice.
        if (!cell->object->IsDoomed()) {
            cells.push_back(cell->object);
        }
    }
    return cells;
}

void MapWorkshop::Clear(QueryType queryType) {
    for (SceneObject* cell : CellsOf(queryType)) {
        Destroy(*cell);
    }
}

void MapWorkshop::CheckMapAward() {
    noticeUI->Open(GrantMapAwards(myMapDatas, awardLevels));
}

void MapWorkshop::SwitchPage(int) {
    for (int tab = 0; tab < std::ssize(toggles); ++tab) {
        page[tab]->SetShown(toggles[tab]->IsOn());
        // With every toggle off, as during a search, currentIndex keeps its last value.
        if (toggles[tab]->IsOn()) {
            currentIndex = tab;
        }
    }
    page[IndexOf(搜索)]->SetShown(false);
}

void MapWorkshop::SwitchData(bool isOn) {
    // A change of date turns one toggle off and another on; only the second may start a refresh.
    if (!isOn) {
        return;
    }
    for (int choice = 0; choice < std::ssize(dataToggles); ++choice) {
        if (dataToggles[choice]->IsOn()) {
            dataIndex = choice;
        }
    }
    // Emptied first, so the new filter's maps are counted from 0.
    Clear(最热);
    Refresh(最热);
}

Task<> MapWorkshop::Search() {
    if (isRefreshing) {
        Log::Info("正在刷新");
        co_return;
    }
    // A name of nothing but blanks is ignored. The text is decoded first because the no-break and
    // the ideographic space take several bytes in UTF-8.
    if (Utf8::Decode(queryName->GetText()).find_first_not_of(U" \t\u00A0\u3000") == std::u32string::npos) {
        co_return;
    }
    queryButton->interactable = false;
    for (const Ref<Toggle>& tab : toggles) {
        tab->SetIsOn(false);
    }
    // Comes after the tabs are turned off, since their listener, SwitchPage, hides this page.
    page[IndexOf(搜索)]->SetShown(true);
    Clear(搜索);
    const std::vector lists{搜索};
    co_await RefreshInTurn(lists);
    // RefreshInTurn catches a ServiceError itself, so the button comes back after a failed query
    // too.
    queryButton->interactable = true;
}

Task<> MapWorkshop::LoadLevel() {
    // This routine may belong to a manager that outlasts the browser.
    const Ref<LoadingUI> overlay = loadingUI;
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(scenes::workshopRun);
    overlay->StartLoading();
    // With no load to follow, the loop is skipped and the overlay is hidden straight away.
    while (load && !load->isDone) {
        // From the ready mark on, the bar shows full and the text changes from loading to building
        // the map.
        const bool isRead = load->progress >= SceneLoad::ready;
        overlay->UpdateUI(isRead ? 1 : load->progress,
                          Localization::Get(isRead ? "分享/地图生成中" : "分享/地图加载中"));
        co_await NextFrame();
    }
    // The overlay may have gone with the browser's scene during the last wait.
    if (overlay) {
        overlay->EndLoading();
    }
}
