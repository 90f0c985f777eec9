#pragma once

#include "game/core/singletons.h"
#include "game/workshop/map_data.h"

class CloudMapStore;
class MapItemUI;

/// Carries the chosen map from the browser to the run scene, and moves maps to and from the server. The first
/// copy lasts for the run.
class MapNet : public SceneSingleton<MapNet> {
public:
    std::shared_ptr<MapData> mapData;
    Ref<CloudMapStore> cloudMapStore;

    /// The chosen map; null before the browser has chosen one.
    static std::shared_ptr<MapData> Chosen() { return Existing() ? Existing()->mapData : nullptr; }

    static void Describe(Type<MapNet>& type);
    void Awake() override;
    void Start() override;

    /// Publishes the draft of that name; see `CloudMapStore::UploadNewMap`.
    Task<> UpLoadMap(std::string mapName);
    /// Whether the map's file is among the downloads already, under its name. A file that came from an
    /// earlier map of that name, since deleted, is not it; one kept before downloads were told apart is taken
    /// to be.
    static bool IsDownloaded(const MapData& map);
    /// Stores the map's file and counts the download. A failure is reported, and leaves no file.
    Task<> DownloadMapIE(std::shared_ptr<MapData> map, bool isLoadRunScene);
    /// A routine of the cell. A failure is logged, and the cell goes on waiting.
    Task<> DownloadImageIE(std::shared_ptr<MapData> map, Ref<MapItemUI> mapItemUI);
    /// A picture is freed with its last handle, so nothing is ever left to release.
    void UnloadUnusedAssets() {}
};
