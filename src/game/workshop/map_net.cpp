/*
 * Moves map files and icons between the server and the game, and holds the map chosen in the
 * browser for the run scene. Awake sets cloudMapStore, which uploads and downloads rely on. A
 * downloaded file is stored under the map's name and its file id is noted in the preferences, so
 * IsDownloaded can tell two maps of one name apart. Icons are not stored as files here but go into
 * the shared MapData.
 */
#include "game/workshop/map_net.h"

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/core/vornic_expansion.h"
#include "game/editor/map_paths.h"
#include "game/workshop/account/orvex_passport_login_manager.h"
#include "game/workshop/cloud_map_store.h"
#include "game/workshop/loading_ui.h"
#include "game/workshop/map_item_ui.h"
#include "game/workshop/map_workshop.h"

using services::MapStore;

namespace {

constexpr int iconSide = 512;

/// Which shared file the download under that name was.
std::string DownloadedFileKey(std::string_view name) {
    return fmt::format("DownloadedMapFile/{}", name);
}

}  // namespace

void MapNet::Describe(Type<MapNet>& type) {
    REFLECT(type, cloudMapStore, UnloadUnusedAssets);
}

void MapNet::Awake() {
    if (CheckInstance()) {
        KeepAcrossScenes(*object);
        cloudMapStore = GetComponent<CloudMapStore>();
    } else {
        Destroy(*object);
    }
}

void MapNet::Start() {
    OrvexPassportLoginManager::Instance().Init();
}

Task<> MapNet::UpLoadMap(std::string mapName) {
    const OrvexPassportLoginManager* account = OrvexPassportLoginManager::SignedIn();
    MapData map;
    map.name = mapName;
    // A guest has no account name, so the map's own name stands in as the creator.
    map.creator = account ? account->Name : mapName;
    co_await cloudMapStore->UploadNewMap(map);
}

bool MapNet::IsDownloaded(const MapData& map) {
    // The map's own id is the fallback, so a missing entry compares equal. A noted id of 7 against
    // a map with id 9 does not, and the map is fetched again.
    return MapPaths::IsValidName(map.name) && Files::Exists(MapPaths::Download(map.name)) &&
           Preferences::GetString(DownloadedFileKey(map.name), map.fileId) == map.fileId;
}

Task<> MapNet::DownloadMapIE(std::shared_ptr<MapData> map, bool isLoadRunScene) {
    const Ref<LoadingUI> overlay = FindFirst<LoadingUI>();
    try {
        const Path path = MapPaths::Download(map->name);
        const std::shared_ptr<HttpRequest> request = MapStore::StartDownload(map->fileUrl);
        overlay->StartLoading(request);
        overlay->UpdateUI(0, VornicExpansion::GetTranslationText("分享/下载中"));
        const std::string bytes = co_await MapStore::FinishDownload(request);
        Files::Write(path, bytes);
        // Noted after the write, so a write that throws does not record the new id.
        Preferences::SetString(DownloadedFileKey(map->name), map->fileId);
        Log::Info("{}", Files::Resolve(path).string());
    } catch (const std::runtime_error& error) {
        overlay->EndLoading();
        MapWorkshop::ReportFailure("分享/下载失败", error);
        co_return;
    }
    // Reached only once the file is stored, since the failure path has returned.
    cloudMapStore->AddDownloadCount(*map);
    if (isLoadRunScene) {
        // LoadLevel takes over the overlay and hides it itself, so it is not ended here.
        StartRoutine(MapWorkshop::Instance().LoadLevel());
    } else {
        overlay->EndLoading();
    }
}

Task<> MapNet::DownloadImageIE(std::shared_ptr<MapData> map, Ref<MapItemUI> mapItemUI) {
    try {
        const std::string bytes = co_await MapStore::Download(map->iconUrl);
        // Goes into the shared record, where the detail screen's Update picks it up if it shows
        // this map.
        map->sprite = Sprite(VornicExpansion::CustomResize(Bitmap::Decode(bytes), iconSide, iconSide));
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        co_return;
    }
    mapItemUI->icon->sprite = map->sprite;
    mapItemUI->EndLoading();
}
