#pragma once

#include "game/core/singletons.h"
#include "game/progression/skin_constance.h"

/// What one kind of object wears, and which of its skins are owned. Saved, and carried by map files.
struct SkinSaveData {
    std::string typeName;
    std::string currentSkinName = SkinConstance::defaultSkin;
    std::vector<std::string> skinNames{SkinConstance::defaultSkin};
    std::vector<bool> skinUnLocks{true};  ///< Beside `skinNames`.

    static void Describe(Type<SkinSaveData>& type) {
        REFLECT(type, typeName, currentSkinName, skinNames, skinUnLocks);
    }
};

/// The skins that are shown, and those that the player owns and has chosen. A map's list decides only what is
/// shown: it never reaches the player's save file.
class SkinManager : public SceneSingleton<SkinManager> {
public:
    using SkinList = std::vector<SkinSaveData>;

    static constexpr const char* SkinSaveDataKey = "SkinSaveData";

    static void Describe(Type<SkinManager>& type);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The skin that is shown; empty for a type without a record.
    std::string GetTypeCurrentSkin(const std::string& typeName) const;
    bool IsUnLockSkin(const std::string& typeName, const std::string& skinName) const;
    /// Saves at once.
    void UnLockSkin(const std::string& typeName, const std::string& skinName);
    /// Puts the skin on, as the player's choice; `SaveData` keeps it.
    void BroadcastSkin(const std::string& typeName, const std::string& skinName);
    void SaveData() const;

    static SkinList DefaultSkinData();
    /// Shows the skins of a list, such as a map's.
    void LoadSkinData(SkinList list);
    /// The list that is shown, which is what a map file stores.
    const SkinList& GetCurrentSkinDate() const { return _skinSaveDataList; }
    const SkinList& GetSaveSkinData() const { return _skinSaveDataList; }
    /// Reads the player's own list, and shows it.
    void LoadData();

private:
    void OnChangeSkin(const std::string& typeName, const std::string& skinName);

    SkinList _skinSaveDataList;
    SkinList _ownList;
    bool _isShowingList = false;  ///< The broadcasts under way are no choice of the player's.
};
