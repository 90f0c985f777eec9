/*
 * Converts between a save file and a MapFile, without touching a scene. Reading insists on a
 * usable list of units, then gives each entry a unique id and a record, which may be empty, and
 * falls back to defaults for skins and forms. Writing stores the records under their units' names,
 * beside the list itself.
 */
#include "game/editor/map_file.h"

#include <set>

#include "engine/storage/save_file.h"
#include "game/editor/id_generator.h"

namespace {

/// A value that the map can do without.
template <class T>
T Optional(const SaveFile& file, const char* key, T fallback) {
    try {
        return file.Get<T>(key, fallback);
    } catch (const DataError& error) {
        Log::Warning("a map's {} is damaged, and was left out: {}", key, error.what());
        return fallback;
    }
}

/// References go to the first unit with an id, so that one keeps it.
void RepairIds(std::vector<UnitIndex>& units) {
    std::set<int> taken;
    std::vector<UnitIndex*> unnumbered;
    for (UnitIndex& unit : units) {
        if (unit.id < 1 || unit.id > IdGenerator::largestStoredId || !taken.insert(unit.id).second) {
            unnumbered.push_back(&unit);
        }
    }
    // New ids start above the highest one kept: 3, 3, 0, 7 becomes 3, 8, 9, 7. As Read limits the
    // number of units first, counting up from largestStoredId still fits an int.
    int next = taken.empty() ? 0 : *taken.rbegin();
    for (UnitIndex* unit : unnumbered) {
        unit->id = ++next;
    }
}

}  // namespace

MapFile MapFile::Read(const SaveFile& file) {
    MapFile map;
    map.units = file.Get<std::vector<UnitIndex>>(UnitIndexConstant);
    if (map.units.size() > mostUnits) {
        throw DataError(fmt::format("a map cannot hold more than {} units", mostUnits));
    }
    RepairIds(map.units);
    // One large record that every unit names would otherwise be copied and built thousands of times.
    std::set<std::string_view> usedKeys;
    for (const UnitIndex& unit : map.units) {
        const Vec3 distance = glm::abs(unit.position);
        if (std::max({distance.x, distance.y, distance.z}) > farthest) {
            throw DataError("a unit lies too far out").In(unit.name);
        }
        // The first unit with a name gets the record, and later ones get an empty one, so that
        // records stays in step with units. The set's views point into map.units, whose names must
        // not change during this loop.
        const bool hasRecord = file.Has(unit.name) && usedKeys.insert(unit.name).second;
        map.records.push_back(
            hasRecord ? UnitRecord{std::string(file.StoredType(unit.name)), file.StoredValue(unit.name)}
                      : UnitRecord());
    }
    map.skins = Optional(file, SkinDataKey, SkinManager::DefaultSkinData());
    // Stored forms replace the default when at least one entry passes the test. An empty list
    // passes none, and so leaves the default.
    if (const auto forms = Optional(file, SettingDataKey, map.forms);
        std::ranges::any_of(forms, &StateItem::b)) {
        map.forms = forms;
    }
    return map;
}

SaveFile MapFile::Write() const {
    SaveFile file;
    for (size_t i = 0; i < units.size(); ++i) {
        // An empty record gets no key, and reading then yields an empty record again.
        if (records[i]) {
            file.SetStored(units[i].name, records[i].type, records[i].data);
        }
    }
    file.Set(UnitIndexConstant, units);
    file.Set(SkinDataKey, skins);
    file.Set(SettingDataKey, forms);
    return file;
}
