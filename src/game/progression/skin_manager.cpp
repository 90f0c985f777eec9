/*
 * Keeps two lists of skin records: the player's own, which is saved, and the one that is shown,
 * which a map may replace. `LoadData` fills the first and shows a copy of it; `LoadSkinData`
 * replaces only the second and broadcasts each type's skin. The manager hears its own broadcasts,
 * and `OnChangeSkin` writes a choice into both lists unless a list is just being shown. A choice
 * is handed to the save file only at the next `SaveData`.
 */
#include "game/progression/skin_manager.h"

#include "engine/core/guard.h"
#include "engine/storage/save_file.h"
#include "game/core/message_event_center.h"
#include "game/core/save_data_constance.h"

namespace {

template <class List>
auto* RecordOf(List& list, std::string_view typeName) {
    // The pointer is into the list, so adding a record to the list can invalidate it.
    const auto found = std::ranges::find(list, typeName, &SkinSaveData::typeName);
    return found == list.end() ? nullptr : &*found;
}

/// With a record for every type, and a flag for every name.
SkinManager::SkinList Completed(SkinManager::SkinList list) {
    // An empty list, as on a first start, comes out with one default record for each type.
    for (const char* typeName : SkinConstance::TypeName) {
        if (!RecordOf(list, typeName)) {
            list.push_back({typeName});
        }
    }
    for (SkinSaveData& record : list) {
        // Missing flags are added as false: three names with one flag leave the last two skins
        // locked. Surplus flags are dropped. Code that indexes the flags by a name's place relies
        // on equal lengths.
        record.skinUnLocks.resize(record.skinNames.size());
    }
    return list;
}

// Equal to the number of names where the skin is not among them.
size_t PlaceOf(const SkinSaveData& record, const std::string& skinName) {
    return std::ranges::find(record.skinNames, skinName) - record.skinNames.begin();
}

}  // namespace

void SkinManager::Describe(Type<SkinManager>& type) {
    REFLECT(type, _skinSaveDataList, GetTypeCurrentSkin, IsUnLockSkin, UnLockSkin, BroadcastSkin, SaveData,
            DefaultSkinData, LoadSkinData, GetCurrentSkinDate, GetSaveSkinData, LoadData);
}

void SkinManager::Awake() {
    if (CheckInstance()) {
        LoadData();
    }
}

void SkinManager::OnEnable() {
    MessageEventCenter::AddListener(MessageType::OnChangeSkin, this, &SkinManager::OnChangeSkin);
}

void SkinManager::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::OnChangeSkin, this, &SkinManager::OnChangeSkin);
}

std::string SkinManager::GetTypeCurrentSkin(const std::string& typeName) const {
    const SkinSaveData* record = RecordOf(_skinSaveDataList, typeName);
    return record ? record->currentSkinName : "";
}

bool SkinManager::IsUnLockSkin(const std::string& typeName, const std::string& skinName) const {
    const SkinSaveData* record = RecordOf(_ownList, typeName);
    // Asks the player's own list, so a map cannot unlock anything. The bounds test must come
    // before the flag is read.
    return record && PlaceOf(*record, skinName) < record->skinNames.size() &&
           record->skinUnLocks[PlaceOf(*record, skinName)];
}

void SkinManager::UnLockSkin(const std::string& typeName, const std::string& skinName) {
    // Both lists are updated, since the one shown may be a map's.
    for (SkinSaveData* record : {RecordOf(_ownList, typeName), RecordOf(_skinSaveDataList, typeName)}) {
        if (!record) {
            continue;
        }
        const size_t place = PlaceOf(*record, skinName);
        // A new name and its flag are added together, which keeps the lists parallel and makes
        // `place` the index of the new entry.
        if (place == record->skinNames.size()) {
            record->skinNames.push_back(skinName);
            record->skinUnLocks.push_back(true);
        }
        record->skinUnLocks[place] = true;
    }
    SaveData();
}

void SkinManager::BroadcastSkin(const std::string& typeName, const std::string& skinName) {
    // Changes no record itself: `OnChangeSkin` does that, and it listens only while this component
    // is enabled.
    MessageEventCenter::Broadcast(MessageType::OnChangeSkin, typeName, skinName);
}

void SkinManager::SaveData() const {
    SaveFile::Save(SkinSaveDataKey, _ownList, SaveDataConstance::SaveDataFileName);
}

SkinManager::SkinList SkinManager::DefaultSkinData() {
    return Completed({});
}

void SkinManager::LoadSkinData(SkinList list) {
    _skinSaveDataList = Completed(std::move(list));
    // Must be set before the first broadcast and cleared after the last, or a map's skins would be
    // written into the player's own list as choices.
    _isShowingList = true;
    for (const char* typeName : SkinConstance::TypeName) {
        Guard(GetHandle(), [&] { BroadcastSkin(typeName, GetTypeCurrentSkin(typeName)); });
    }
    _isShowingList = false;
}

void SkinManager::LoadData() {
    Log::Info("加载本地皮肤");
    _ownList = Completed(SaveFile::Load<SkinList>(SkinSaveDataKey, SaveDataConstance::SaveDataFileName));
    // Passed by value, so a later change to the shown list leaves the player's own alone.
    LoadSkinData(_ownList);
}

void SkinManager::OnChangeSkin(const std::string& typeName, const std::string& skinName) {
    if (_isShowingList) {
        return;
    }
    for (SkinSaveData* record : {RecordOf(_ownList, typeName), RecordOf(_skinSaveDataList, typeName)}) {
        if (record) {
            record->currentSkinName = skinName;
        }
    }
}
