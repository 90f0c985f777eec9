/*
 * Ties the level's progress records, start form, timer and local drops to the save file, the
 * preferences and the input devices. Awake loads the records into _levelClearDataList, and the
 * checks then read them from memory; UnlockLevel and ClearLevel change a record through RecordOf
 * and write the whole list back at once. The timer advances while isStartTimeRunning is set, and
 * SetIsStartTimeRunning tells listeners of it. SetPlayersByNumber adds or removes drops until
 * playerFsms fits the stored number, provided there are enough devices.
 */
#include "game/level/level_manager.h"

#include "engine/input/haptic_source.h"
#include "engine/input/input.h"
#include "engine/input/player_input_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "game/core/message_event_center.h"
#include "game/core/my_click_event.h"
#include "game/core/save_data_constance.h"
#include "game/core/scene_indexes.h"
#include "game/editor/edit_map.h"
#include "game/player/player_fsm.h"

namespace {

constexpr const char* saveFile = SaveDataConstance::SaveDataFileName;

}  // namespace

void LevelManager::Describe(Type<LevelManager>& type) {
    REFLECT(type, isEditLevel, statesChangeList, _startState, _collections, _collectionsNum, _sceneState,
            time, diedCount, defaultUnlockCount, levelsCount, isStartTimeRunning, handleTimes, playerFsms,
            diePlayers, allReborn, treeTransform, _levelClearDataList);
    REFLECT(type, InitLevelStateData, DefaultValue, IsFirstGame, CheckLevelIsClear, CheckLevelIsUnlock,
            UnlockLevel, ClearLevel, ContinueGame, GetStatesChangeList, GetStartState, GetCollectionsNum,
            GetCollectionsNumNow, AddCollectionsNumNow, TimeStart, TimePause, TimeStop, SetPlayersByNumber,
            DeltePlayers);
    type.Property<&LevelManager::IsMapEditScene>("IsMapEditScene");
    type.Property<&LevelManager::IsStartTimeRunning, &LevelManager::SetIsStartTimeRunning>(
        "IsStartTimeRunning");
    type.Property<&LevelManager::RebornPos, &LevelManager::SetRebornPos>("RebornPos");
}

void LevelManager::Awake() {
    // Has to come first: InitLevelStateData tests and saves this index.
    _sceneState = Scenes::ActiveIndex();
    InitLevelStateData();
}

void LevelManager::Update() {
    if (isStartTimeRunning) {
        time += Time::UnscaledDelta();
    }
}

void LevelManager::InitLevelStateData() {
    _levelClearDataList = SaveFile::Load(LevelStateKey, saveFile, DefaultValue());
    // Only scenes from 0 to lastLevelIndex become the level that ContinueGame returns to; any
    // other scene leaves the earlier entry in place.
    if (_sceneState >= 0 && _sceneState <= scenes::lastLevelIndex) {
        SaveFile::Save(NowLevelStateKey, _sceneState, saveFile);
    }
}

// Levels are numbered from 1 here: a defaultUnlockCount of 2 gives {1, true, false} and {2, true,
// false}, and 0 gives an empty list.
std::vector<LevelStateData> LevelManager::DefaultValue() const {
    std::vector<LevelStateData> records;
    for (int index = 1; index <= defaultUnlockCount; ++index) {
        records.push_back({index, true, false});
    }
    return records;
}

bool LevelManager::IsFirstGame() const {
    return !SaveFile::KeyExists(LevelStateKey, saveFile);
}

bool LevelManager::CheckLevelIsClear(int index) const {
    const auto record = std::ranges::find(_levelClearDataList, index, &LevelStateData::sceneIndex);
    return record != _levelClearDataList.end() && record->clear;
}

// A level without a record is locked. A cleared one has its unlock flag set in memory only; the
// change reaches the file with the next SaveRecords.
bool LevelManager::CheckLevelIsUnlock(int index) {
    const auto record = std::ranges::find(_levelClearDataList, index, &LevelStateData::sceneIndex);
    if (record == _levelClearDataList.end()) {
        return false;
    }
    record->unlock = record->unlock || record->clear;
    return record->unlock;
}

void LevelManager::UnlockLevel(int index, bool unlock) {
    if (!IsMapEditScene()) {
        Log::Info("解锁成功{}", index);
        RecordOf(index).unlock = unlock;
        SaveRecords();
    }
}

void LevelManager::ClearLevel(int index, bool clear) {
    if (!isEditLevel) {
        RecordOf(index).clear = clear;
        SaveRecords();
    }
}

// A missing record is appended as unlocked and not cleared, so ClearLevel(7, true) for an unlisted
// level 7 stores {7, true, true}. The reference is good only until the next append, which may move
// the vector's elements.
LevelStateData& LevelManager::RecordOf(int index) {
    const auto record = std::ranges::find(_levelClearDataList, index, &LevelStateData::sceneIndex);
    return record != _levelClearDataList.end()
               ? *record
               : _levelClearDataList.emplace_back(LevelStateData{index, true, false});
}

void LevelManager::SaveRecords() const {
    SaveFile::Save(LevelStateKey, _levelClearDataList, saveFile);
}

void LevelManager::ContinueGame() {
    if (SaveFile::KeyExists(NowLevelStateKey, saveFile)) {
        MyClickEvent::instance()->MyLoadScene(SaveFile::Load<int>(NowLevelStateKey, saveFile));
    }
}

bool LevelManager::IsMapEditScene() const {
    return Scenes::ActiveName() == scenes::workshopEdit || Scenes::ActiveName() == scenes::workshopRun;
}

bool LevelManager::Allows(StateType form) const {
    return ButtonIndex(form) >= 0 && statesChangeList[ButtonIndex(form)].b;
}

StateType LevelManager::GetStartState() const {
    using enum StateType;
    const auto firstAllowed = [this](StateType first, StateType second, StateType last) {
        // The last choice is returned untested: with Ice as the start form and both Ice and Water
        // forbidden the answer is Gas, whatever its own switch says.
        return Allows(first) ? first : Allows(second) ? second : last;
    };
    switch (_startState) {
        case Water:
            return firstAllowed(Water, Ice, Gas);
        case Ice:
            return firstAllowed(Ice, Water, Gas);
        case Gas:
            return firstAllowed(Gas, Water, Ice);
    }
    return _startState;
}

bool LevelManager::IsInEditMode() const {
    return isEditLevel && EditMap::Existing() && EditMap::Existing()->isEdit;
}

bool LevelManager::DeathCostsALeaf() const {
    return !isEditLevel || EditMap::Instance().isRunScene;
}

HapticSource& LevelManager::Haptics() {
    auto* haptics = GetComponent<HapticSource>();
    return haptics ? *haptics : object->AddComponent<HapticSource>();
}

void LevelManager::SetIsStartTimeRunning(bool running) {
    // Set before the broadcast, so a listener that asks IsStartTimeRunning gets the new value.
    isStartTimeRunning = running;
    MessageEventCenter::Broadcast(MessageType::OnLevelTimeChange, running);
}

void LevelManager::TimeStart() {
    time = 0;
    SetIsStartTimeRunning(true);
}

Ref<PlayerFSM> LevelManager::FirstDrop() const {
    return playerFsms.empty() ? nullptr : playerFsms.front();
}

void LevelManager::SetPlayersByNumber() {
    const int wanted = Preferences::GetInt("PlayerNumber", 1);
    const int present = static_cast<int>(playerFsms.size());
    if (present >= wanted) {
        // With present equal to wanted this passes 0: no drop goes, but a lone one is still opened
        // to every device.
        DeltePlayers(present - wanted);
        return;
    }
    std::vector<InputDevice> devices;
    std::ranges::copy_if(Input::Devices(), std::back_inserter(devices), &InputDevice::IsKeyboardOrGamepad);
    if (std::ssize(devices) < wanted) {
        Log::Info("输入设备不足");
        return;
    }
    const Vec3 beside = FirstDrop()->GetPlayerPos() - Vec3(1, 0, 0);
    for (int count = present; count < wanted; ++count) {
        Ref(GetComponent<PlayerInputManager>())->JoinPlayer(devices.front()).transform->SetPosition(beside);
    }
    // The newcomers have all joined with the first device. Here drop i gets device i, and its
    // earlier pairing is dissolved first, so that they do not go on sharing that one.
    for (size_t i = 0; i < playerFsms.size(); ++i) {
        const Ref user(playerFsms[i]->GetComponent<PlayerInput>());
        user->UnpairDevices();
        user->Pair(devices.at(i));
    }
}

void LevelManager::DeltePlayers(int number) {
    // Stops at one drop however large the number is: 5 asked of 3 drops removes 2. A number of 0
    // or less removes none.
    for (; number > 0 && playerFsms.size() > 1; --number) {
        Destroy(*playerFsms.back()->object);
        playerFsms.pop_back();
    }
    // A player who is alone again may pick up whichever device the others have put down.
    if (auto* input = playerFsms.size() == 1 ? FirstDrop()->GetComponent<PlayerInput>() : nullptr) {
        input->HearEveryDevice();
    }
}
