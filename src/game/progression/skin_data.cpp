#include "game/progression/skin_data.h"

void SkinData::Describe(Type<SkinData>& type) {
    REFLECT(type, skinName, price, skinUISprites, skinSprites, skinTextures, typeDisplayName);
}

void SkinDataSO::Describe(Type<SkinDataSO>& type) {
    REFLECT(type, typeStr, lockImage, skins, GetUIImage, GetCurrentSkinSprite, GetSkinPrice);
}

const SkinData* SkinDataSO::Find(std::string_view skinName) const {
    const auto found = std::ranges::find(skins, skinName, &SkinData::skinName);
    return found == skins.end() ? nullptr : &*found;
}

Sprite SkinDataSO::GetUIImage(std::string_view skinName) const {
    const SkinData* skin = Find(skinName);
    return skin ? skin->skinUISprites : Sprite();
}

Sprite SkinDataSO::GetCurrentSkinSprite(std::string_view skinName) const {
    const SkinData* skin = Find(skinName);
    return skin ? skin->skinSprites : Sprite();
}

int SkinDataSO::GetSkinPrice(std::string_view skinName) const {
    const SkinData* skin = Find(skinName);
    return skin ? skin->price : std::numeric_limits<int>::max();
}
