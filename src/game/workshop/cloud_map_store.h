#pragma once

#include "game/core/singletons.h"
#include "game/workshop/map_data.h"

/// The game's only access to the shared maps. It sits beside `MapNet`, and so lasts across scenes.
class CloudMapStore : public SceneSingleton<CloudMapStore> {
public:
    static constexpr int pageSize = 9;

    /// These three count where the settings leave theirs empty.
    std::string appId;
    std::string clientToken;
    std::string serverUrl;

    static void Describe(Type<CloudMapStore>& type);
    void Awake() override;

    /// Publishes the draft of that name with the open map's icon, and goes to the browser. A name that is
    /// taken only shows a notice; any other failure throws.
    Task<> UploadNewMap(MapData mapData);
    /// The maps that follow the first `number` of a list. Throws ServiceError.
    Task<std::vector<std::shared_ptr<MapData>>> Query(QueryType queryType, int number, DateGap dateGap);

    /// These go on by themselves; a failure is logged.
    void AddDownloadCount(const MapData& mapData);
    void AddLikeCount(const MapData& mapData);
    void AddClearCount(const MapData& mapData);
    void UpdateFastRecord(const MapData& mapData);
    /// Reloads the browser once the map is gone.
    void DeleteMapData(const MapData& mapData);
};
