#pragma once

#include <map>

#include "game/core/singletons.h"
#include "game/level/level_state_data.h"
#include "game/player/state_type.h"

namespace engine {
class HapticSource;
}

class PlayerFSM;

/// The rules, timer and drops of the level being played, and the saved progress of all official levels.
/// Every scene builds its own from the save file.
class LevelManager : public SceneSingleton<LevelManager> {
public:
    using AllowedForms = std::array<StateItem, 3>;

    static constexpr const char* LevelStateKey = "UnlockLevelData";
    static constexpr const char* NowLevelStateKey = "NowLevelState";

    static AllowedForms AllFormsAllowed() { return {{{"可变冰形态"}, {"可变水形态"}, {"可变汽形态"}}}; }

    bool isEditLevel = false;  ///< A workshop map, being edited or played.
    AllowedForms statesChangeList = AllFormsAllowed();
    StateType _startState = StateType::Water;
    int _collections = 3;
    int _collectionsNum = 0;
    int _sceneState = 0;  ///< The active scene's index.
    float time = 0;       ///< The level timer, in unscaled seconds.
    int diedCount = 0;
    int defaultUnlockCount = 1;
    int levelsCount = 25;
    int handleTimes = -1;  ///< Counts the uses of global levers from 0.

    std::vector<Ref<PlayerFSM>> playerFsms;                  ///< The local drops, without clones.
    std::map<Ref<PlayerFSM>, std::string> PlayerFsmSkinDic;  ///< Keeps the entries of drops that have left.
    std::vector<Ref<PlayerFSM>> diePlayers;                  ///< Dead, and not yet reborn.
    bool allReborn = false;        ///< All died together, and are returning to the rebirth point.
    Ref<Transform> treeTransform;  ///< The checkpoint that bloomed last.
    std::vector<LevelStateData> _levelClearDataList;

    static void Describe(Type<LevelManager>& type);
    void Awake() override;
    void Start() override { TimeStart(); }
    void Update() override;

    // Level records

    void InitLevelStateData();
    std::vector<LevelStateData> DefaultValue() const;
    bool IsFirstGame() const;
    bool CheckLevelIsClear(int index) const;
    /// A cleared level counts as unlocked.
    bool CheckLevelIsUnlock(int index);
    /// These two save at once, and do nothing in the workshop.
    void UnlockLevel(int index, bool unlock);
    void ClearLevel(int index, bool clear);
    /// Loads the level that was entered last.
    void ContinueGame();
    bool IsMapEditScene() const;

    // Rules

    AllowedForms& GetStatesChangeList() { return statesChangeList; }
    bool Allows(StateType form) const;
    /// The start form, or where that is forbidden the next best. It names a form even where none is allowed.
    StateType GetStartState() const;
    /// A workshop map in the editor's edit mode, where nothing hurts, grows or clears.
    bool IsInEditMode() const;
    /// Everywhere but in the editor's play-test.
    bool DeathCostsALeaf() const;
    int GetCollectionsNum() const { return _collections; }
    int GetCollectionsNumNow() const { return _collectionsNum; }
    void AddCollectionsNumNow() { ++_collectionsNum; }
    /// The haptics player on this object.
    HapticSource& Haptics();

    // Timer. Every one of these setters broadcasts OnLevelTimeChange, even where nothing changes.

    bool IsStartTimeRunning() const { return isStartTimeRunning; }
    void SetIsStartTimeRunning(bool running);
    void TimeStart();
    void TimePause(bool pause) { SetIsStartTimeRunning(!pause); }
    void TimeStop() { SetIsStartTimeRunning(false); }

    // Drops

    /// Empty in a scene without drops.
    Ref<PlayerFSM> FirstDrop() const;
    /// The last checkpoint, or else where the drop that was initialised last began.
    Vec3 RebornPos() const { return treeTransform ? treeTransform->Position() : _rebornPos; }
    void SetRebornPos(Vec3 position) { _rebornPos = position; }
    /// Brings the number of drops to the preference "PlayerNumber", if there is a device for each.
    void SetPlayersByNumber();
    /// Removes the drops that came last, but never the first.
    void DeltePlayers(int number);

private:
    LevelStateData& RecordOf(int index);
    void SaveRecords() const;

    bool isStartTimeRunning = false;
    Vec3 _rebornPos{0};
};
