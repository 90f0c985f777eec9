/*
 * Fixed tables that tie the internal names of object types and skins to the names shown to
 * players. Internal and display names are paired by index alone, so an entry must be added or
 * moved in both tables of a pair together.
 */
#pragma once

#include <array>

/// The kinds of object that wear skins, and the skins, each with its Chinese display name at the same index.
struct SkinConstance {
    // Also the first entry of `SkinName`, so renaming it here changes the table too.
    static constexpr const char* defaultSkin = "Default";
    /// With a type's display name, the key of its translation.
    static constexpr const char* typeKeyPrefix = "皮肤商店/";

    // The order is used elsewhere: catalogues are listed and skins are broadcast in it. The names
    // also identify saved records, so a renamed type starts again with a default record.
    static constexpr std::array TypeName{"Player",
                                         "Terrain",
                                         "Bg",
                                         "Platform",
                                         "Thorn",
                                         "Box",
                                         "Broken",
                                         "SinglePlatform",
                                         "ElectricGenerator",
                                         "RayControl",
                                         "RayEmission",
                                         "ElectricCountGenerator",
                                         "ElectricMechanism",
                                         "RayChange"};
    // "Thorn" and "尖刺" are both at index 4. A shorter table here would make the lookup read past
    // its end.
    static constexpr std::array DisplayTypeName{"玩家",       "地形",     "背景",     "平台",    "尖刺",
                                                "箱子",       "破碎块",   "单向平台", "发电机",  "光控开关",
                                                "激光发射器", "计数机关", "通电机关", "变光机关"};

    static constexpr std::array SkinName{
        defaultSkin,   "Snow",      "Dessert",   "Fantasy", "GreenBlack",
        "IronBlue",    "Drab",      "DarkBrown", "Black",   "SwallowtailGreen",
        "AncientTomb", "Halloween", "Durian",    "Pumpkin", "Magic",
        "Crown",       "Leaf",      "Photon",    "Sushi"};
    // "Halloween" and "万圣节" are both at index 11.
    static constexpr std::array DisplaySkinName{"默认", "雪地", "甜点",   "奇幻", "墨绿",   "霁蓝", "土褐",
                                                "茶褐", "漆黑", "燕尾青", "古墓", "万圣节", "榴莲", "南瓜",
                                                "魔法", "王冠", "叶子",   "光子", "寿司"};
};
