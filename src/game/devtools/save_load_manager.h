#pragma once

#include "game/core/singletons.h"

struct Buff {
    int type = 0;
    float amount = 0;

    static void Describe(Type<Buff>& description) { REFLECT(description, type, amount); }
};

/// The profile of an earlier project. Nothing else in the game reads it.
struct PlayerData {
    int64_t saveDataTime = 0;  ///< Unix seconds.
    std::string saveDataTimeDebug;
    int coins = 0;
    bool isStoryModeUnlocked = false;
    bool isChallengeModeUnlocked = false;
    std::string currentWeapon;
    std::string currentHat;
    std::string currentScarf;
    std::vector<std::string> unlockedWeapons;
    std::vector<std::string> unlockedHats;
    std::vector<std::string> unlockedScarves;
    std::vector<Buff> buffs;
    std::vector<std::string> equipmentNames{"初始装备"};
    int killCount = 0;
    int streakCount = 0;
    int bestEndlessKillCount = -1;
    int signInDays = 1;
    std::vector<std::string> finishedAchievements;
    std::array<float, 5> volumes{1, 1, 0.5f, 1, 0.5f};

    static void Describe(Type<PlayerData>& type);
};

/// Keeps that profile, and counts the days on which it was opened.
class SaveLoadManager : public common::Singleton<SaveLoadManager> {
public:
    static PlayerData& Data() { return Service<PlayerData>(); }

    static void Describe(Type<SaveLoadManager>& type);
    void Start() override { Load(); }

    /// A damaged file is set aside, and a new profile begun.
    static void Load();
    static void Save();
    static void ClearAllData();
};
