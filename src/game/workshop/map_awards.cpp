/*
 * Pays leaves for the player's shared maps and remembers what each map has been paid for, so no
 * award is paid twice. Records are loaded from the save file, matched to maps by objectId, raised
 * as awards are granted and saved once at the end.
 */
#include "game/workshop/map_awards.h"

#include "engine/localisation/localization.h"
#include "engine/storage/save_file.h"
#include "game/core/save_data_constance.h"
#include "game/progression/life_leaf_manager.h"

namespace {

constexpr const char* saveFile = SaveDataConstance::SaveDataFileName;
constexpr const char* awardsKey = "MapAwardDatas";
constexpr int uploadAward = 3;

}  // namespace

std::vector<std::string> GrantMapAwards(const std::vector<std::shared_ptr<MapData>>& maps,
                                        const std::vector<AwardLevel>& awardLevels) {
    auto records = SaveFile::Load<std::vector<MapAwardData>>(awardsKey, saveFile);
    std::vector<std::string> messages;
    const auto grant = [&](const char* messageKey, const MapData& map, AwardLevel step) {
        // Formatted in one pass, since a map's name may hold braces of its own.
        messages.push_back(
            fmt::format(fmt::runtime(Localization::Get(messageKey)), map.name, step.level, step.award));
        LifeLeafManager::Instance().AddLifeLeafCount(step.award);
    };
    for (const auto& map : maps) {
        const auto record = std::ranges::find(records, map->objectId, &MapAwardData::mapId);
        if (record == records.end()) {
            records.push_back({map->objectId});
            grant("分享/上传奖励", *map, {.award = uploadAward});
            // push_back may have moved the records and left the iterator dangling, so a new map
            // must not reach the loop below.
            continue;
        }
        for (const AwardLevel& step : awardLevels) {
            // With thresholds 10 and 50, popularity 60 and nothing paid yet, both are granted and
            // the record ends at 50. Listed as 50 then 10, the 10 would fail the second test and
            // go unpaid.
            if (map->popularity >= step.level && record->awardLevel < step.level) {
                grant("分享/热度奖励", *map, step);
                record->awardLevel = step.level;
            }
        }
    }
    SaveFile::Save(awardsKey, records, saveFile);
    return messages;
}
