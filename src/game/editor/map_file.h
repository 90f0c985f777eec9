#pragma once

#include "game/editor/edit_unit_type.h"
#include "game/editor/unit_record.h"
#include "game/level/level_manager.h"
#include "game/progression/skin_manager.h"

namespace engine {
class SaveFile;
}

/// One entry of a map file's list of units.
struct UnitIndex {
    int id = 0;
    std::string name;  ///< The key of its record.
    std::string type;  ///< The name of its EditUnitType.
    Vec3 position{0};

    static void Describe(Type<UnitIndex>& description) { REFLECT(description, id, name, type, position); }
};

/// What a map file holds, apart from any scene.
struct MapFile {
    static constexpr const char* UnitIndexConstant = "UnitIndexs";
    static constexpr const char* SkinDataKey = "SkinDataKey";
    static constexpr const char* SettingDataKey = "SettingDataKey";
    static constexpr size_t mostUnits = 10'000;
    static constexpr float farthest = 10'000;  ///< From the origin, along each axis.

    std::vector<UnitIndex> units;
    std::vector<UnitRecord> records;  ///< Beside `units`.
    SkinManager::SkinList skins;
    LevelManager::AllowedForms forms = LevelManager::AllFormsAllowed();

    /// Checks a stranger's file. Ids that repeat, and damaged skins or forms, are repaired; a missing or
    /// damaged list of units, too many of them, or one absurdly far out throws DataError.
    static MapFile Read(const SaveFile& file);
    SaveFile Write() const;
};
