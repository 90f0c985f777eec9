#pragma once

#include "engine/reflection/asset.h"
#include "engine/render/sprite.h"
#include "game/core/prelude.h"
#include "game/progression/skin_constance.h"

/// One skin of a catalogue.
struct SkinData {
    std::string skinName = SkinConstance::defaultSkin;
    int price = 0;  ///< In life leaves.
    Sprite skinUISprites;
    Sprite skinSprites;
    Sprite skinTextures;  ///< A picture that is tiled, such as the terrain's fill.
    std::string typeDisplayName;

    static void Describe(Type<SkinData>& type);
};

/// The skins that one kind of object offers, kept under skins/. Official levels show the first.
struct SkinDataSO {
    std::string typeStr;
    Sprite lockImage;
    std::vector<SkinData> skins;

    static void Describe(Type<SkinDataSO>& type);

    /// The first skin of that name, or null.
    const SkinData* Find(std::string_view skinName) const;
    /// These two are empty for a skin that is not on offer.
    Sprite GetUIImage(std::string_view skinName) const;
    Sprite GetCurrentSkinSprite(std::string_view skinName) const;
    /// Beyond any purse for a skin that is not on offer.
    int GetSkinPrice(std::string_view skinName) const;
};
