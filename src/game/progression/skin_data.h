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

    static const auto& SkinName() { return SkinConstance::SkinName; }
    /// A name that is not in the table stands for itself.
    static std::string SkinDisplayName(std::string_view name);
    /// For authors: these two accept only pictures whose name contains `typeDisplayName`.
    bool ReturnSkinSprites(const Sprite& sprite) const;
    bool ReturnSkinTexture2D(const Sprite& texture) const { return ReturnSkinSprites(texture); }
};

/// The skins that one kind of object offers, kept under skins/. Official levels show the first.
struct SkinDataSO {
    std::string typeStr;
    Sprite lockImage;
    std::vector<SkinData> skins;
    std::string _warningInfo;

    static void Describe(Type<SkinDataSO>& type);

    /// Each type's first catalogue by file name, in the order of the table of types.
    static std::vector<Asset<SkinDataSO>> Catalogues();
    static const auto& TypeName() { return SkinConstance::TypeName; }
    /// A name that is not in the table stands for itself.
    static std::string DisplayTypeName(std::string_view name);

    /// The first skin of that name, or null.
    const SkinData* Find(std::string_view skinName) const;
    /// These two are empty for a skin that is not on offer.
    Sprite GetUIImage(std::string_view skinName) const;
    Sprite GetCurrentSkinSprite(std::string_view skinName) const;
    /// Beyond any purse for a skin that is not on offer.
    int GetSkinPrice(std::string_view skinName) const;

    /// For authors: writes the type's display name into every skin.
    void SetListTypeName();
    /// For authors: true, with `_warningInfo` set, where two skins have one name.
    bool CheckNameRepeat();
};
