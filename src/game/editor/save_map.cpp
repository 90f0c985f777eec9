/*
 * Writes the open map to files and rebuilds it from them. A load parses and checks its data, then
 * passes through Begin and WhenLoaded to the coroutine Build, which replaces the units over one or
 * more frames and ends in Finish. _isLoading guards that span: saves are refused, and further
 * loads queue in _waiting. Leaving edit mode gathers a working copy, and returning to it builds
 * the map from that copy.
 */
#include "game/editor/save_map.h"

#include <chrono>

#include "engine/core/assets.h"
#include "engine/core/guard.h"
#include "engine/render/bitmap.h"
#include "engine/scene/application.h"
#include "engine/storage/save_file.h"
#include "engine/ui/image.h"
#include "game/controls/controller_moving_event.h"
#include "game/core/message_event_center.h"
#include "game/devices/electric/charge.h"
#include "game/editor/edit_map.h"
#include "game/editor/id_generator.h"
#include "game/editor/map_paths.h"
#include "game/editor/screens/edit_ui.h"

namespace {

/// Runs an operation on files or their contents; false, and logged, where it failed.
template <class Operation>
bool Attempt(Operation operation) {
    // Only std::runtime_error and types derived from it are turned into false; other exceptions
    // pass through to the caller.
    try {
        operation();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace

void SaveMap::Describe(Type<SaveMap>& type) {
    REFLECT(type, saveName, _unitIndexs, isFirstTime, _isLoading, Save, LoadTemplate, DeleteLastEditUnits,
            CopyCurrentMapToPath, Delete, CheckSaveFileExit, SetSaveName, GetSaveFilePath, OpenSaveFolder);
    // Load has two overloads, so the one taking a path has to be picked explicitly.
    type.Member<Overload<const std::string&>(&SaveMap::Load)>("Load");
}

void SaveMap::OnEnable() {
    MessageEventCenter::AddListener(MessageType::EditorMapMessage, this, &SaveMap::OnChangeEditMapModeChange);
}

void SaveMap::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::EditorMapMessage, this,
                                       &SaveMap::OnChangeEditMapModeChange);
}

// Fills records and units in one pass, so that records[i] belongs to units[i]. Build relies on
// this pairing.
MapFile SaveMap::Gather() const {
    MapFile map;
    for (EditUnit* unit : EditMap::Instance().ReturnEditUnitArray<EditUnit>()) {
        const Vec3 position = unit->transform->Position();
        const std::string kind(EnumName(unit->editUnitType));
        map.records.push_back(EditMap::GetEditUnitSaveData(*unit));
        // The suffix is the unit's position in the whole map, not within its kind: the third unit
        // gets its kind followed by 2. That keeps the names distinct.
        map.units.push_back(
            {unit->id,
             kind + std::to_string(map.units.size()),
             kind,
             {RoundedForRecord(position.x), RoundedForRecord(position.y), RoundedForRecord(position.z)}});
    }
    map.skins = SkinManager::Instance().GetSaveSkinData();
    map.forms = LevelManager::Instance().statesChangeList;
    return map;
}

bool SaveMap::Save(const std::string& path) {
    Log::Info("保存存档:{}", path);
    return Attempt([&] {
        // During a load the editor holds only part of the map, and a save would replace a whole
        // file with that part.
        if (_isLoading) {
            throw FileError("a map that is still loading cannot be saved");
        }
        const MapFile map = Gather();
        // Nothing is written that could not be opened again.
        const std::string bytes = map.Write().Bytes();
        MapFile::Read(SaveFile::Parse(bytes));
        Files::Write(path, bytes);
        // Reached only once the write has succeeded, so a failed save keeps the previous index.
        _unitIndexs = map.units;
    });
}

bool SaveMap::Load(const std::string& path) {
    if (!Files::Exists(path)) {
        Log::Error("不存在存档：{}", path);
        return false;
    }
    Log::Info("加载存档:{}", path);
    SaveFile file;
    // The && keeps a file that could not be read from reaching the overload below.
    return Attempt([&] { file = SaveFile::Read(path); }) && Load(file, path, false);
}

bool SaveMap::LoadTemplate(const std::string& fileName) {
    SaveFile file;
    return Attempt([&] { file = SaveFile::Parse(Assets::Read(MapPaths::TemplateFile(fileName))); }) &&
           Load(file, "", true);
}

bool SaveMap::Load(const SaveFile& file, const std::string& showPath, bool isTemplate) {
    MapFile map;
    // Checked before Begin, so a damaged file leaves the open map as it is. The true returned
    // below means the load was accepted, perhaps only queued.
    if (!Attempt([&] { map = MapFile::Read(file); })) {
        return false;
    }
    Begin(std::move(map), showPath, isTemplate);
    return true;
}

void SaveMap::Begin(MapFile map, std::string showPath, bool isTemplate) {
    // The lambda is mutable because a const capture could not be moved from, and the map would be
    // copied instead.
    WhenLoaded([this, map = std::move(map), showPath = std::move(showPath), isTemplate]() mutable {
        StartRoutine(Build(std::move(map), showPath, isTemplate));
    });
}

void SaveMap::WhenLoaded(std::function<void()> action) {
    _isLoading ? _waiting.push_back(std::move(action)) : action();
}

// Takes the map and path by value, since the coroutine runs on after its caller has returned.
Task<> SaveMap::Build(MapFile map, std::string showPath, bool isTemplate) {
    using Stopwatch = std::chrono::steady_clock;
    constexpr double longestSlice = 0.16;
    EditMap& editor = EditMap::Instance();
    // Set before the first co_await, so that a load requested during a pause is queued instead of
    // starting beside this one.
    _isLoading = true;
    DeleteLastEditUnits();
    Guard(GetHandle(), [&] { MessageEventCenter::Broadcast(MessageType::OnLoadEditMap, showPath); });
    Log::Info("加载es3存档");
    _unitIndexs = map.units;
    // All the map's ids are passed over before the player gets a new one, so that the new id does
    // not meet an entry's.
    for (const UnitIndex& entry : map.units) {
        IdGenerator::MovePast(entry.id);
    }
    // The player's old id may be another unit's in this map. Its own entry, if there is one, replaces this.
    editor.PlayerUnit().id = IdGenerator::GeneratorId();

    double waited = 0;
    auto sliceStart = Stopwatch::now();
    AwaitingUnits awaiting;
    awaiting.Reset(editor.currentEditUnits);
    for (size_t i = 0; i < map.units.size(); ++i) {
        const UnitIndex& entry = map.units[i];
        const auto kind = ParseEnum<EditUnitType>(entry.type);
        // An unknown or uncreatable kind costs only its own entry. The test for an empty kind must
        // come first, as the second test dereferences it.
        if (!kind || !editor.CanCreate(*kind)) {
            Log::Error("类型出错了{}", entry.type);
            continue;
        }
        // The time is checked before each unit. At 0.05 s per unit the checks read 0, 0.05, 0.10,
        // 0.15 and 0.20, so the pause falls before the fifth. The clock restarts after the pause,
        // which leaves the wait itself out of the next slice.
        if (const double slice = std::chrono::duration<double>(Stopwatch::now() - sliceStart).count();
            slice > longestSlice) {
            waited += slice;
            co_await NextFrame();
            sliceStart = Stopwatch::now();
            // Other code may have changed the unit list during the pause, so the lookup is set up
            // again.
            awaiting.Reset(editor.currentEditUnits);
        }
        Guard(GetHandle(), [&] {
            editor.CreateEditUnitByData(entry.id, *kind, entry.position, map.records[i], false, &awaiting);
        });
    }
    Log::Info("地图加载数量：{0} 时间:{1}", map.units.size(), waited);
    if (!_waiting.empty()) {
        // Devices take their resting state in their first frame, which has to be one of edit mode.
        co_await NextFrame();
    }
    // Cleared before the queue runs, because a queued Save would otherwise be refused.
    _isLoading = false;
    Guard(GetHandle(), [&] { Finish(map, isTemplate); });

    // Stops as soon as an action starts another load. With a load and then a save waiting, the
    // save stays queued until that load ends.
    while (!_isLoading && !_waiting.empty()) {
        // Taken out of the queue before it runs, so the action may itself add to _waiting.
        const auto next = std::move(_waiting.front());
        _waiting.pop_front();
        Guard(GetHandle(), next);
    }
}

void SaveMap::Finish(const MapFile& map, bool isTemplate) {
    if (isTemplate) {
        Log::Info("加载默认皮覅");
    } else {
        SkinManager::Instance().LoadSkinData(map.skins);
    }
    LevelManager::Instance().statesChangeList = map.forms;
    if (auto* controls = ControllerMovingEvent::Existing()) {
        controls->SetButtonByState();
    }
    EditUI::Instance().UpdateHierarchyUI();
    EditMap::Instance().FocusEditUnit(EditMap::Instance().PlayerUnit(), false);
}

void SaveMap::DeleteLastEditUnits() {
    auto& units = EditMap::Instance().currentEditUnits;
    // Goes from the newest entry to the oldest and spares the player. Entries are erased only
    // after the loop, which keeps its iterators valid.
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        if (*unit && (*unit)->editUnitType != EditUnitType::Player) {
            EditMap::Discard(**unit);
        }
    }
    std::erase_if(units, [](const Ref<EditUnit>& unit) { return !unit || unit->IsDoomed(); });
    // Orbs in flight are no children of their generators.
    for (const Charge* orb : FindAll<Charge>()) {
        Destroy(*orb->object);
    }
}

void SaveMap::OnChangeEditMapModeChange(bool editMode) {
    // Reads the flag and clears it in one step: the first message is ignored, and later ones are
    // acted on.
    if (std::exchange(isFirstTime, false)) {
        return;
    }
    if (!editMode) {
        Log::Info("保存默认地图存档");
        // The return to edit mode uses the copy in memory, so that a full disk cannot cost the player the
        // map.
        _workingCopy = Gather();
        // Records whether the disk copy matches the one in memory; CopyCurrentMapToPath refuses to
        // copy the file when it does not.
        _isWorkingCopyOnDisk = Save(SaveFile::defaultPath);
    } else if (_workingCopy) {
        Log::Info("加载默认地图存档");
        // Hands over a copy, so _workingCopy is still there for another return.
        Begin(*_workingCopy, SaveFile::defaultPath, false);
    }
}

bool SaveMap::CopyCurrentMapToPath(const std::string& path) const {
    // The flag starts as true, so before the first play-test the file's existence alone decides.
    return _isWorkingCopyOnDisk && Files::Exists(SaveFile::defaultPath) &&
           Attempt([&] { Files::Copy(SaveFile::defaultPath, path); });
}

bool SaveMap::Delete(const std::string& path) {
    return Attempt([&] { Files::Delete(path); });
}

bool SaveMap::CheckSaveFileExit(const std::string& path) {
    return Files::Exists(path);
}

bool SaveMap::SaveIcon(const std::string& mapName, const Sprite& picture) {
    // The picture is encoded before Write is called, so a failed encoding leaves an existing icon
    // file untouched.
    return Attempt(
        [&] { Files::Write(MapPaths::Icon(mapName), picture.ToBitmap().EncodeJpeg(iconQuality)); });
}

Sprite SaveMap::ReadIcon(const std::string& mapName) {
    Sprite icon;
    Attempt([&] {
        if (const std::string path = MapPaths::Icon(mapName); Files::Exists(path)) {
            // If reading or decoding throws, the assignment never happens and the empty sprite is
            // returned.
            icon = Sprite(Bitmap::Decode(Files::Read(path)).Resized(Vec2Int(iconSide)));
        }
    });
    return icon;
}

void SaveMap::LoadIcon(const std::string& mapName, Image& image) {
    if (const Sprite icon = ReadIcon(mapName)) {
        image.sprite = icon;
    }
}

std::string SaveMap::GetSaveFilePath() const {
    // An empty name or one made only of spaces gives the default path. Other names keep their
    // spaces, so " a" becomes " a" plus the extension.
    return saveName.find_first_not_of(' ') == saveName.npos ? SaveFile::defaultPath
                                                            : saveName + MapPaths::extension;
}

void SaveMap::OpenSaveFolder() const {
    Log::Error("{}", Files::Resolve(SaveFile::defaultPath).string());
    App().OpenUrl("file://" + Files::DataFolder().string());
}
