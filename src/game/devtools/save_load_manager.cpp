/*
 * Keeps a profile in one shared record in memory and in a JSON file. Load fills the record from
 * the file, or begins a new one and saves it. Save stamps the record with the present time, and
 * the next Load compares that stamp with today to count days.
 */
#include "game/devtools/save_load_manager.h"

#include "engine/core/files.h"

namespace {

/// The name follows the data folder's own directly, as the earlier project wrote it: the file lies beside
/// that folder.
Path ProfilePath() {
    // Trailing slashes are cut, or the file would land inside the folder: "/x/data/" gives
    // "/x/datasavedata.json". A lone "/" is kept.
    std::string folder = Files::DataFolder();
    while (folder.size() > 1 && folder.ends_with('/')) {
        folder.pop_back();
    }
    return folder + "savedata.json";
}

void LogAchievements() {
    Log::Info("checkAch{}个", SaveLoadManager::Data().finishedAchievements.size());
}

}  // namespace

void PlayerData::Describe(Type<PlayerData>& type) {
    REFLECT(type, saveDataTime, saveDataTimeDebug, coins, isStoryModeUnlocked, isChallengeModeUnlocked,
            currentWeapon, currentHat, currentScarf, unlockedWeapons, unlockedHats, unlockedScarves, buffs,
            equipmentNames, killCount, streakCount, bestEndlessKillCount, signInDays, finishedAchievements,
            volumes);
}

void SaveLoadManager::Describe(Type<SaveLoadManager>& type) {
    REFLECT(type, Load, Save, ClearAllData);
    type.Property<&SaveLoadManager::Data>("data");
}

void SaveLoadManager::Load() {
    if (Files::Exists(ProfilePath())) {
        try {
            Data() = FromValue<PlayerData>(Value::Parse(Files::Read(ProfilePath())), false);
            // The stored seconds become milliseconds again. A different date adds one, however
            // many days have passed, and the new count stays in memory until the next Save.
            Data().signInDays += DateTime{Data().saveDataTime * 1000}.Date() != WallClock::Now().Date();
            LogAchievements();
            return;
        } catch (const DataError& error) {
            Log::Error("the profile is damaged, and is now {}: {}", Files::SetAside(ProfilePath()).string(),
                       error.what());
        }
    }
    // Reached when the file is absent or damaged. A damaged one has been set aside by now, so Save
    // does not write over it.
    Data() = {};
    Save();
}

void SaveLoadManager::Save() {
    const DateTime now = WallClock::Now();
    Data().saveDataTime = now.unixMilliseconds / 1000;
    Data().saveDataTimeDebug = now.ToString("%Y-%m-%d %H:%M");
    Files::Write(ProfilePath(), ToValue(Data()).DumpPretty());
    LogAchievements();
}

void SaveLoadManager::ClearAllData() {
    Data() = {};
    Save();
    Load();
}
