/*
 * Looks up skins, their prices and pictures in the catalogues, and turns internal names into
 * display names. `Catalogues` picks one catalogue for each type that has any. The pictures and the
 * price all go through `Find`, so they agree on which skin a name means, and each has its own
 * answer for a name that is not found.
 */
#include "game/progression/skin_data.h"

#include "game/core/lists.h"

namespace {

std::string DisplayName(std::span<const char* const> names, std::span<const char* const> displayNames,
                        std::string_view name) {
    // The position in one table is used as the index in the other: "Snow", at 1, gives "雪地".
    const auto found = std::find(names.begin(), names.end(), name);
    return std::string(found == names.end() ? name : displayNames[found - names.begin()]);
}

}  // namespace

void SkinData::Describe(Type<SkinData>& type) {
    REFLECT(type, skinName, price, skinUISprites, skinSprites, skinTextures, typeDisplayName);
}

std::string SkinData::SkinDisplayName(std::string_view name) {
    return DisplayName(SkinName(), SkinConstance::DisplaySkinName, name);
}

bool SkinData::ReturnSkinSprites(const Sprite& sprite) const {
    return sprite && sprite.Name().find(typeDisplayName) != std::string::npos;
}

void SkinDataSO::Describe(Type<SkinDataSO>& type) {
    REFLECT(type, typeStr, lockImage, skins, _warningInfo, GetUIImage, GetCurrentSkinSprite, GetSkinPrice,
            SetListTypeName, CheckNameRepeat);
}

std::vector<Asset<SkinDataSO>> SkinDataSO::Catalogues() {
    std::vector<Asset<SkinDataSO>> all;
    for (const std::string& file : Assets::List("skins", ".json")) {
        // Cuts at the last dot, so "a.b.json" is loaded as "a.b".
        all.emplace_back(file.substr(0, file.rfind('.')));
    }
    std::vector<Asset<SkinDataSO>> catalogues;
    // Walking the table and not the files gives the table's order. A type without a catalogue is
    // left out, and a catalogue of a type not in the table is ignored.
    for (const char* typeName : TypeName()) {
        const auto isOfType = [&](const Asset<SkinDataSO>& one) { return one->typeStr == typeName; };
        if (const auto first = std::ranges::find_if(all, isOfType); first != all.end()) {
            catalogues.push_back(*first);
        }
    }
    return catalogues;
}

std::string SkinDataSO::DisplayTypeName(std::string_view name) {
    return DisplayName(TypeName(), SkinConstance::DisplayTypeName, name);
}

void SkinDataSO::SetListTypeName() {
    for (SkinData& skin : skins) {
        skin.typeDisplayName = DisplayTypeName(typeStr);
    }
}

bool SkinDataSO::CheckNameRepeat() {
    const SkinData* repeated = FirstRepeated(skins, &SkinData::skinName);
    if (repeated) {
        _warningInfo = "存在重复皮肤名字：" + repeated->skinName;
    }
    return repeated != nullptr;
}

const SkinData* SkinDataSO::Find(std::string_view skinName) const {
    const auto found = std::ranges::find(skins, skinName, &SkinData::skinName);
    // Points into `skins`, so it holds only until that vector is changed.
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
    // The largest int fails a test such as "leaves >= price" for any smaller purse, where 0 would
    // make an unknown skin free.
    return skin ? skin->price : std::numeric_limits<int>::max();
}
