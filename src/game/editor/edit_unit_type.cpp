/*
 * Turns a kind of unit into the name that players see, by finding its translation key in a table
 * and having that translated.
 */
#include "game/editor/edit_unit_type.h"

#include "game/core/vornic_expansion.h"

namespace {

using enum EditUnitType;

// Holds keys and not finished text, so the translation is asked for at each call. Rows are found
// by kind, not by position, so their order is free; a new kind needs a row of its own to get a
// proper name.
constexpr std::pair<EditUnitType, const char*> shownNames[] = {
    {None, "地图工坊/未定义"},
    {Player, "地图工坊/玩家"},
    {Terrain, "地图工坊/地形"},
    {PlatformType1, "地图工坊/方形平台"},
    {PlatformType2, "地图工坊/矩形平台"},
    {PlatformType3, "地图工坊/短矩形平台"},
    {GlassPlatform, "地图工坊/玻璃平台"},
    {SingleDirectionPlatform, "地图工坊/单向平台"},
    {Save, "地图工坊/存档叶子"},
    {DirtyWater, "地图工坊/污水"},
    {CleanWater, "地图工坊/清水"},
    {Broken, "地图工坊/破碎块"},
    {Rebound, "地图工坊/弹簧蘑菇"},
    {Clear, "地图工坊/通关叶子"},
    {Rain, "地图工坊/酸雨"},
    {Light, "地图工坊/红光"},
    {Rubbish, "地图工坊/垃圾"},
    {Wind, "地图工坊/风场"},
    {Box, "地图工坊/箱子"},
    {SwitchMushroom, "地图工坊/机关蘑菇"},
    {WaterSwitch, "地图工坊/水龙头"},
    {Thorn, "地图工坊/大刺头"},
    {ThornSmall, "地图工坊/小刺头"},
    {ElectricMechanism, "地图工坊/通电机关"},
    {ElectricGenerator, "地图工坊/发电机"},
    {ElectricCountGenerator, "地图工坊/计数机关"},
    {RayEmission, "地图工坊/激光发射器"},
    {RayControl, "地图工坊/光控开关"},
    {ElectricArea, "地图工坊/电磁场"},
    {RayChange, "地图工坊/变光机关"},
};

}  // namespace

std::string ShownName(EditUnitType type) {
    const auto found = std::ranges::find(shownNames, type, [](const auto& entry) { return entry.first; });
    // A kind without a row still gives readable text and no failed lookup: a value of 99 with no
    // entry would show as 还未起名?99.
    return found == std::end(shownNames) ? fmt::format("还未起名?{}", static_cast<int>(type))
                                         : VornicExpansion::GetTranslationText(found->second);
}
