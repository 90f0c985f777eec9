#pragma once

#include "game/workshop/map_data.h"

/// What one of the player's shared maps has been paid for.
struct MapAwardData {
    std::string mapId;
    int awardLevel = 0;  ///< The highest popularity threshold rewarded so far.

    static void Describe(Type<MapAwardData>& type) { REFLECT(type, mapId, awardLevel); }
};

struct AwardLevel {
    int level = 0;  ///< A popularity.
    int award = 0;  ///< Leaves.

    static void Describe(Type<AwardLevel>& type) { REFLECT(type, level, award); }
};

/// Grants the leaves that these maps of the player's have newly earned, and gives a message for each award.
/// A new map gets its upload award alone; thresholds count in the order given.
std::vector<std::string> GrantMapAwards(const std::vector<std::shared_ptr<MapData>>& maps,
                                        const std::vector<AwardLevel>& awardLevels);
