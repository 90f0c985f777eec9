#pragma once

#include "game/core/singletons.h"
#include "game/workshop/map_awards.h"

namespace engine {
class Button;
class CanvasGroup;
class InputField;
class Scrollbar;
class Text;
class Toggle;
}  // namespace engine

class LoadingUI;
class NoticeUI;

/// The browser of shared maps: four tabs and a search, each a list that is filled page by page.
class MapWorkshop : public SceneSingleton<MapWorkshop> {
public:
    static constexpr int listCount = 5;

    Template cellTemplate;
    std::array<Ref<Transform>, listCount> mapList;  ///< By `QueryType`, as are the pages, tabs and bars.
    std::array<Ref<CanvasGroup>, listCount> page;
    std::array<Ref<Toggle>, 4> toggles;
    std::array<Ref<Scrollbar>, 3> scrollbars;
    std::array<Ref<Toggle>, 3> dataToggles;  ///< The last week, the last month, all time.
    int currentIndex = 0;
    int dataIndex = 0;
    std::vector<AwardLevel> awardLevels;
    std::vector<std::shared_ptr<MapData>> myMapDatas;
    Ref<Button> queryButton;
    Ref<InputField> queryName;
    Ref<Text> myMapNumber;
    Ref<Button> EditButton;
    Ref<LoadingUI> loadingUI;
    Ref<NoticeUI> noticeUI;
    Ref<SceneObject> emptyHint;    ///< Shown over a list without maps.
    Ref<SceneObject> offlineHint;  ///< Shown in its place after a failed refresh.
    bool isRefreshing = false;

    /// Logs the error and, where the browser is open, tells the player.
    static void ReportFailure(const char* messageKey, const std::exception& error);

    static void Describe(Type<MapWorkshop>& type);
    void Start() override;
    void LateUpdate() override;

    /// Adds the list's next page; the 我的 list is replaced. Throws ServiceError, leaving the list as it was.
    Task<> RefreshMapList(QueryType queryType, DateGap dateGap);
    /// The same in the background, with the date that the list goes by.
    void Refresh(QueryType queryType) { StartRoutine(RefreshInTurn({queryType})); }
    void UpdateAllMapList();
    /// Asks again for what could not be fetched.
    void Retry();
    void CheckMapAward();
    void SwitchPage(int ignored = 0);
    void SwitchData(bool isOn);
    /// Opens the chosen map behind the overlay.
    Task<> LoadLevel();

private:
    /// Stops at the first list that fails.
    Task<> RefreshInTurn(std::vector<QueryType> lists);
    Task<> Search();
    QueryType ShownList() const;
    std::vector<SceneObject*> CellsOf(QueryType queryType) const;
    void Clear(QueryType queryType);

    /// Only the latest request for a list may fill it.
    std::array<int, listCount> _requests{};
    bool _hasFailed = false;
};
