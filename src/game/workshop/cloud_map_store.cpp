/*
 * Carries the game's requests to the shared map store. Awake has to initialize MapStore before the
 * other methods use it. UploadNewMap reads the files, shows progress and goes through Publish,
 * which tells a taken name apart from other failures. Query turns a list type and a date gap into
 * a MapQuery and wraps the records it gets. Those two pass errors on to whoever awaits them, while
 * the counters and the deletion start coroutines that deal with ServiceError themselves.
 */
#include "game/workshop/cloud_map_store.h"

#include <chrono>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/localisation/localization.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "game/core/scene_indexes.h"
#include "game/editor/map_paths.h"
#include "game/editor/screens/edit_ui.h"
#include "game/workshop/account/orvex_passport_login_manager.h"
#include "game/workshop/legacy/legacy_user_manager.h"
#include "game/workshop/loading_ui.h"
#include "game/workshop/map_workshop.h"
#include "game/workshop/upload_manager.h"

using services::MapQuery;
using services::MapStore;
using services::MapUpload;

namespace {

constexpr int mostOwnMaps = 1000;
constexpr int mostSearchResults = 100;

/// A day that the earlier month lacks becomes its last.
DateTime MonthsBefore(DateTime time, int count) {
    using namespace std::chrono;
    const sys_days today = floor<days>(sys_time<milliseconds>(milliseconds(time.unixMilliseconds)));
    // Subtracting months leaves the day number alone, so the result may not exist: 31 March less
    // one month is 31 February, which the next line turns into 28 or 29 February.
    const year_month_day date = year_month_day(today) - months(count);
    const sys_days earlier = date.ok() ? sys_days(date) : sys_days(date.year() / date.month() / last);
    // The shift is a whole number of days, so the time of day in UTC is kept.
    return time.AddSeconds(duration<double>(earlier - today).count());
}

// Gives no value for any other gap, which leaves the query's since unset. A week has a fixed
// length in seconds, whereas months and years go by the calendar.
std::optional<DateTime> StartOf(DateGap dateGap) {
    constexpr double week = 7 * 24 * 3600;
    switch (dateGap) {
        case DateGap::周:
            return WallClock::Now().AddSeconds(-week);
        case DateGap::月:
            return MonthsBefore(WallClock::Now(), 1);
        case DateGap::年:
            return MonthsBefore(WallClock::Now(), 12);
        default:
            return std::nullopt;
    }
}

// Nobody awaits the counters and record times sent through here, so a ServiceError has to end in
// the log.
Task<> Send(Task<services::MapRecord> change, const char* loggedWhenDone = nullptr) {
    try {
        co_await change;
        if (loggedWhenDone) {
            Log::Info("{}", loggedWhenDone);
        }
    } catch (const services::ServiceError& error) {
        Log::Error("{}", error.what());
    }
}

Task<> Delete(std::string objectId) {
    try {
        co_await MapStore::Delete(objectId);
        // The player may have left for a map or the editor meanwhile.
        if (MapWorkshop::Existing() && !Scenes::IsLoading()) {
            Scenes::Load(scenes::workshop);
        }
    } catch (const services::ServiceError& error) {
        MapWorkshop::ReportFailure("分享/删除失败", error);
    }
}

/// False where the name is taken.
Task<bool> Publish(MapUpload upload) {
    MapQuery sameName;
    sameName.name = upload.name;
    // Asking first spares sending the files when the name is already taken.
    const std::vector<services::MapRecord> taken = co_await MapStore::Find(sameName);
    if (!taken.empty()) {
        co_return false;
    }
    try {
        const services::MapRecord record = co_await MapStore::Upload(upload);
        Log::Info("save{}", record.objectId);
    } catch (const services::ServiceError& error) {
        // Someone else may have taken the name since it was asked about.
        if (error.reason != services::ServiceError::Reason::DuplicateName) {
            // UploadNewMap closes its overlay before it passes this on.
            throw;
        }
        co_return false;
    }
    co_return true;
}

}  // namespace

void CloudMapStore::Describe(Type<CloudMapStore>& type) {
    REFLECT(type, appId, clientToken, serverUrl);
}

void CloudMapStore::Awake() {
    if (const Ref<LegacyUserManager> legacy = LegacyUserManager::instance()) {
        // Where a LegacyUserManager exists, its three values are passed and this component's own
        // are not.
        MapStore::Initialize(legacy->appId, legacy->clientToken, legacy->serverUrl);
    } else {
        MapStore::Initialize(appId, clientToken, serverUrl);
    }
}

Task<> CloudMapStore::UploadNewMap(MapData mapData) {
    const Ref<LoadingUI> overlay = FindFirst<LoadingUI>();
    const auto showProgress = [overlay](MapUpload::File file, size_t sent, size_t total) {
        Log::Info("{}/{}", sent, total);
        overlay->UpdateUI(
            static_cast<float>(sent) / total,
            Localization::Get(file == MapUpload::File::Map ? "分享/上传地图中" : "分享/上传截图中"));
    };
    // Both files are read before the overlay opens, so a read that throws leaves no overlay
    // behind.
    const MapUpload upload{.name = mapData.name,
                           .map = Files::Read(MapPaths::Draft(mapData.name)),
                           .icon = Files::Read(MapPaths::Icon(EditUI::Instance().MapName())),
                           .onProgress = showProgress};
    overlay->StartLoading();
    overlay->UpdateUI(0, Localization::Get("分享/上传地图中"));
    bool isPublished = false;
    try {
        isPublished = co_await Publish(upload);
    } catch (...) {
        // The overlay must close on this path too, or it would stay up after the error has left.
        overlay->EndLoading();
        throw;
    }
    overlay->EndLoading();
    if (isPublished) {
        // Counted only once the map is published; a taken name changes neither the count nor the
        // scene.
        UploadManager::CountUpload();
        Scenes::Load(scenes::workshop);
    } else {
        EditUI::Instance().NoticeTranslationKey("分享/重名");
    }
}

Task<std::vector<std::shared_ptr<MapData>>> CloudMapStore::Query(QueryType queryType, int number,
                                                                 DateGap dateGap) {
    std::vector<std::shared_ptr<MapData>> maps;
    MapQuery query;
    if (queryType == QueryType::搜索) {
        // A search ignores both number and dateGap, and comes as a single batch.
        query.search = MapWorkshop::Instance().queryName->GetText();
        query.limit = mostSearchResults;
    } else if (queryType == QueryType::我的) {
        const OrvexPassportLoginManager* account = OrvexPassportLoginManager::SignedIn();
        if (!account) {
            // A guest has no maps to list, so no request is made.
            co_return maps;
        }
        query.since = StartOf(dateGap);
        query.creatorId = account->UserID;
        query.limit = mostOwnMaps;
    } else {
        query.since = StartOf(dateGap);
        query.order = queryType == QueryType::最热 ? MapQuery::Order::Popular : MapQuery::Order::Latest;
        query.recommendedOnly = queryType == QueryType::推荐;
        // These lists come in pages: with a page size of 9, number 18 skips two pages and asks for
        // the third.
        query.skip = number;
        query.limit = pageSize;
    }
    std::vector<services::MapRecord> records = co_await MapStore::Find(query);
    for (services::MapRecord& record : records) {
        maps.push_back(std::make_shared<MapData>(std::move(record)));
    }
    if (queryType == QueryType::推荐) {
        // Shuffles the fetched page in place: each pass swaps the last of the remaining entries
        // with one picked among them, so nine maps take eight passes. Which maps belong to the
        // page does not change, and the clock as seed varies the order between queries.
        RandomStream random(WallClock::Now().unixMilliseconds);
        for (size_t left = maps.size(); left > 1; --left) {
            std::swap(maps[left - 1], maps[random.Index(left)]);
        }
    }
    co_return maps;
}

void CloudMapStore::AddDownloadCount(const MapData& mapData) {
    // Returns without waiting for the server's answer.
    StartRoutine(Send(MapStore::AddDownload(mapData.objectId)));
}

void CloudMapStore::AddLikeCount(const MapData& mapData) {
    StartRoutine(Send(MapStore::AddLike(mapData.objectId), "OK"));
}

void CloudMapStore::AddClearCount(const MapData& mapData) {
    StartRoutine(Send(MapStore::AddClear(mapData.objectId)));
}

void CloudMapStore::UpdateFastRecord(const MapData& mapData) {
    // Sends the time held in mapData, so the caller must have stored the new record there first.
    StartRoutine(Send(MapStore::SubmitTime(mapData.objectId, mapData.fastTime)));
}

void CloudMapStore::DeleteMapData(const MapData& mapData) {
    // Only the id is handed over, by value, so the coroutine does not depend on mapData staying
    // alive.
    StartRoutine(Delete(mapData.objectId));
}
