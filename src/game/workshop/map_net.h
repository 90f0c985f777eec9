#pragma once

#include "game/core/singletons.h"
#include "game/workshop/map_data.h"

/// Carries the chosen shared map from the browser into the run scene.
class MapNet : public SceneSingleton<MapNet> {
public:
    std::shared_ptr<MapData> mapData;
};
