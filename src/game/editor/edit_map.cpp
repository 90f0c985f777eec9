/*
 * Keeps the list of a map's units and moves the scene between editing and playing it. Start puts
 * the player's unit first in the list, enters edit mode, and then loads a shared map or the
 * default template. Units made from records pass through CreateEditUnitByData, which places,
 * numbers and fills a unit before announcing it, so that listeners meet a complete one. Both mode
 * changes broadcast EditorMapMessage, on which units keep or restore their poses. AwaitingUnits
 * narrows the announcement of a new unit to those that named its id.
 */
#include "game/editor/edit_map.h"

#include "engine/core/assets.h"
#include "engine/render/line_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/core/message_event_center.h"
#include "game/editor/map_bound.h"
#include "game/editor/map_paths.h"
#include "game/editor/save_map.h"
#include "game/editor/screens/edit_ui.h"
#include "game/level/camera_follow_2d.h"
#include "game/player/player_fsm.h"
#include "game/workshop/map_net.h"

namespace {

constexpr const char* templateKey = "templateMapName";
constexpr int gridReach = 100;

}  // namespace

void EditMap::Describe(Type<EditMap>& type) {
    REFLECT(type, currentEditUnit, currentEditUnits, ControlUI, ToolHandle, lineTemplate, isEdit, isRunScene,
            tutorialObject, isGrid, isDrag, playerFsm, mapNameMaxNumber, editUnitTemplateTable);
    REFLECT(type, SwitchEditOrRun, GetDefaultTemplateName, SaveDefaultTemplate, RemoveCurrentEditUnit,
            UnFocusEditUnit, ShowOrHideHandle, ZoomHandle, SwitchAllTerrainPoint, SwitchGrid, ShowGrid,
            HideGrid, IsShowGrid, GetGridPosition);
    // RemoveEditUnit has two overloads, so the cast has to pick the one that takes an id.
    type.Member<Overload<int>(&EditMap::RemoveEditUnit)>("RemoveEditUnit");
    type.Property<&EditMap::inUI>("inUI");
}

void EditMap::Start() {
    // Set before the mode switch below, because EnterEdit already calls on playerFsm.
    playerFsm = LevelManager::Instance().FirstDrop();
    currentEditUnits.emplace_back(PlayerUnit());
    SwitchEditOrRun();
    // Flips isGrid, so its default of true becomes false here and the editor opens without a grid.
    SwitchGrid();
    if (isRunScene) {
        OpenSharedMap();
        return;
    }
    // Zero means that the editor has not been opened before; the key is written at once, so the
    // tutorial appears a single time.
    if (Preferences::GetInt(FirstEditMapKey) == 0) {
        Preferences::SetInt(FirstEditMapKey, 1);
        if (tutorialObject) {
            tutorialObject->SetActive(true);
        }
    }
    OpenDefaultTemplate();
}

void EditMap::OpenSharedMap() {
    constexpr float secondsBeforePlay = 0.1f;
    Log::Info("加载他人地图");
    const MapNet* net = MapNet::Existing();
    // The tests run left to right: the name is checked before it becomes part of a path, and Load
    // is reached only with a valid one.
    if (!net || !net->mapData || !MapPaths::IsValidName(net->mapData->name) ||
        !Saver().Load(MapPaths::Download(net->mapData->name))) {
        EditUI::Instance().NoticeTranslationKey("地图工坊/地图读取失败");
    }
    // Scheduled whether or not the map loaded. If a load is still running by then, SwitchEditOrRun
    // puts itself off until it ends.
    Invoke(&EditMap::SwitchEditOrRun, secondsBeforePlay);
}

void EditMap::OpenDefaultTemplate() {
    const std::string fileName = MapPaths::TemplateFileName(GetDefaultTemplateName());
    // Without such a file the scene stays as it is, with just the player's unit.
    if (Assets::Exists(MapPaths::TemplateFile(fileName))) {
        Log::Info("加载默认模板{}{}{}", TemplateMapPath(), fileName, MapPaths::extension);
        Saver().LoadTemplate(fileName);
    }
}

MapBound* EditMap::_MapBound() {
    // Looked up on first use and kept; while none is found, each call searches again and gives
    // null.
    if (!mapBound) {
        mapBound = FindFirst<MapBound>();
    }
    return mapBound.Get();
}

SaveMap& EditMap::Saver() const {
    return *Ref(GetComponent<SaveMap>());
}

std::string EditMap::GetDefaultTemplateName() {
    return Preferences::GetString(templateKey, "空白");
}

void EditMap::SaveDefaultTemplate(const std::string& name) {
    Preferences::SetString(templateKey, name);
}

void EditMap::SwitchEditOrRun() {
    if (Saver().IsLoading()) {
        // Switching in the middle of a load would act on half a map, so the same call is repeated
        // once loading is done.
        Saver().WhenLoaded([this] { SwitchEditOrRun(); });
        return;
    }
    if (!isEdit) {
        isEdit = true;
        EnterEdit();
        return;
    }
    EditUI& screen = EditUI::Instance();
    const std::string name = screen.MapName();
    Log::Info("{}", name);
    // The run scene has no draft to ask for. Elsewhere the name must be valid before it is used to
    // look for the draft file.
    if (isRunScene || (MapPaths::IsValidName(name) && SaveMap::CheckSaveFileExit(MapPaths::Draft(name)))) {
        // Ends the drag while isEdit is still true, so the handle's ExitDrag runs in edit mode.
        EndDrag();
        isEdit = false;
        ExitEdit();
    } else {
        screen.draftUI->SetActive(true);
        screen.NoticeTranslationKey("地图工坊/地图没有保存");
    }
}

void EditMap::ExitEdit() {
    if (ControlUI) {
        ControlUI->alpha = 1;
        ControlUI->interactable = false;
    }
    // Has to come before the broadcast below: it sets the focused unit's z back to 0, and
    // PlayModeInit then stores that pose for the return.
    UnFocusEditUnit();
    CameraFollow2D::Instance().ChangeMode(CameraMode::runtime);
    playerFsm->SetControl(true);
    playerFsm->Initialize();
    LevelManager::Instance().SetPlayersByNumber();
    LevelManager::Instance().TimeStart();
    // Leaves isGrid alone, so that EnterEdit knows whether to bring the grid back.
    HideGrid();
    ShowOrHideHandle(false);
    SwitchAllTerrainPoint(false);
    EditUI::Instance().ShowPanelsFor(false);
    EventSystem::SetNavigationEnabled(true);
    MessageEventCenter::Broadcast(MessageType::EditorMapMessage, false);
}

void EditMap::EnterEdit() {
    if (ControlUI) {
        ControlUI->alpha = 0;
        ControlUI->interactable = true;
    }
    CameraFollow2D::Instance().FocusPosition(Vec3(0));
    CameraFollow2D::Instance().ChangeMode(CameraMode::edit);
    playerFsm->EndPlay();
    LevelManager& level = LevelManager::Instance();
    // With three players this passes 2. The cast comes before the subtraction, so an empty list
    // gives -1 and not a huge unsigned number.
    level.DeltePlayers(static_cast<int>(level.playerFsms.size()) - 1);
    EditUI::Instance().ShowPanelsFor(true);
    EditUI::Instance().UpdateHierarchyUI();
    EventSystem::SetNavigationEnabled(false);
    EventSystem::SetSelected(nullptr);
    MessageEventCenter::Broadcast(MessageType::EditorMapMessage, true);
    // The grid's button says whether it is on, and terrain points snap to it, so it has to be seen again.
    if (isGrid && !_lineRenderers.empty()) {
        // HideGrid keeps the list filled, so a non-empty one means that the grid was drawn before.
        // On the first entry, from Start, it is empty and nothing is drawn.
        ShowGrid();
    }
}

// The player needs no template, since CreateEditUnitByData moves the existing one. For other
// kinds, ask this first: the lookup there uses at(), which throws for a kind that is not in the
// table.
bool EditMap::CanCreate(EditUnitType type) const {
    return type == EditUnitType::Player || editUnitTemplateTable->UnitsDic.contains(type);
}

EditUnit& EditMap::AddEditUnit(const Template& source) {
    return *currentEditUnits.emplace_back(Instantiate(source).GetComponent<EditUnit>());
}

EditUnit* EditMap::CreateEditUnitByData(int id, EditUnitType type, Vec3 position, const UnitRecord& record,
                                        bool updateUI, AwaitingUnits* awaiting) {
    if (type == EditUnitType::Player) {
        PlayerUnit().id = id;
        playerFsm->transform->SetPosition(position);
        playerFsm->Initialize();
        return nullptr;
    }
    EditUnit& unit = AddEditUnit(editUnitTemplateTable->UnitsDic.at(type));
    unit.transform->SetPosition(position);
    // Replaces the id that Awake generated, so that ids named in other records still find this
    // unit.
    unit.id = id;
    // Done before anyone is told, so that listeners see the unit with its settings. Passing false
    // for updateUI spares a refresh of the hierarchy for each unit when many are built.
    UpdateEditUnitByData(&unit, record, updateUI);
    if (awaiting) {
        // Comes after the record, because AwaitedIds depends on it, and before Tell, so that the
        // unit also hears of itself as it would by broadcast.
        awaiting->Add(unit);
        awaiting->Tell(unit);
    } else {
        MessageEventCenter::Broadcast(MessageType::OnEditorUnitCreate, id, Ref(&unit));
    }
    return &unit;
}

void EditMap::UpdateEditUnitByData(EditUnit* unit, const UnitRecord& record, bool updateUI) {
    if (unit) {
        unit->ApplyRecord(record);
        if (updateUI) {
            EditUI::Instance().UpdateHierarchyUI();
        }
    }
}

UnitRecord EditMap::GetEditUnitSaveData(EditUnit& unit) {
    UnitRecord record = unit.SaveRecord();
    // An empty record comes from a kind that does not override SaveRecord. That is expected of the
    // player and the box; others are logged, and the empty record is still returned.
    if (!record && unit.editUnitType != EditUnitType::Player && unit.editUnitType != EditUnitType::Box) {
        Log::Warning("存在未保存的类型：{}", EnumName(unit.editUnitType));
    }
    return record;
}

void EditMap::RemoveEditUnit(EditUnit* unit) {
    if (!unit || unit->editUnitType == EditUnitType::Player) {
        return;
    }
    // Sent while the unit is still alive and in the list, so riders that named its id can let go
    // first.
    MessageEventCenter::Broadcast(MessageType::OnEditorUnitDestroy, unit->id);
    if (currentEditUnit == unit) {
        EditUI::Instance().DestroyDetailUI();
        // Needs currentEditUnit still set, or it would return without hiding the handles; hence
        // the reference is cleared afterwards.
        UnFocusEditUnit();
        currentEditUnit = nullptr;
    }
    // Catches units still parented below this one after the broadcast. GetComponentInParent finds
    // the nearest unit above, so only direct riders move to the root, and what rides on them goes
    // along.
    for (const Ref<EditUnit>& other : currentEditUnits) {
        if (other && other != unit && other->transform->Parent() &&
            other->transform->Parent()->GetComponentInParent<EditUnit>() == unit) {
            other->transform->SetParent(nullptr);
        }
    }
    std::erase(currentEditUnits, unit);
    Discard(*unit);
    EditUI::Instance().UpdateHierarchyUI();
}

void EditMap::RemoveEditUnit(int id) {
    Log::Error("删除");
    RemoveEditUnit(ReturnEditUnitById(id));
}

void EditMap::Discard(EditUnit& unit) {
    Destroy(*unit.object);
    unit.object->SetActive(false);
}

EditUnit& EditMap::PlayerUnit() const {
    return *Ref(playerFsm->GetComponent<EditUnit>());
}

EditUnit* EditMap::ReturnEditUnitById(int id) const {
    // Skips entries whose unit was destroyed during play. An unknown id gives null.
    const auto found = std::ranges::find_if(
        currentEditUnits, [id](const Ref<EditUnit>& unit) { return unit && unit->id == id; });
    return found == currentEditUnits.end() ? nullptr : found->Get();
}

std::vector<EditUnit*> EditMap::SortedUnits() const {
    std::vector<EditUnit*> units;
    for (const Ref<EditUnit>& unit : currentEditUnits) {
        if (unit) {
            units.push_back(unit.Get());
        }
    }
    // Sorts a copy, so the player stays first in currentEditUnits. Two units of one kind with ids
    // 9 and 4 come out as 4, 9.
    std::ranges::sort(units, {},
                      [](const EditUnit* unit) { return std::pair(unit->editUnitType, unit->id); });
    return units;
}

void EditMap::FocusEditUnit(EditUnit& unit, bool isCameraFocus) {
    constexpr Vec3 cameraOffset{0, -2, 0};
    if (!isEdit || isRunScene) {
        return;
    }
    // Focusing the same unit again does not tell it that it lost the focus, though it is told once
    // more that it has it.
    if (currentEditUnit && currentEditUnit != &unit) {
        currentEditUnit->OnFocusChanged(false);
    }
    currentEditUnit = unit;
    unit.OnFocusChanged(true);
    EditUI::Instance().SwitchDetailUI(unit);
    if (isCameraFocus) {
        // A unit at (3, 5) puts the camera's focus at (3, 3), two units below it.
        CameraFollow2D::Instance().FocusPosition(unit.transform->Position() + cameraOffset);
    }
    // Follows OnFocusChanged and the assignment above, since it reads currentEditUnit and asks
    // whether that unit is editing its points.
    ShowOrHideHandle(true);
    EditUI::Instance().FocusUI(&unit);
}

void EditMap::UnFocusEditUnit() {
    if (currentEditUnit) {
        Transform& placement = *currentEditUnit->transform;
        placement.SetPosition(Vec3(Vec2(placement.Position()), 0));
        EditUI::Instance().UnFocusUI();
        ShowOrHideHandle(false);
    }
}

void EditMap::ShowOrHideHandle(bool show) {
    // Without a focused unit even a request to hide does nothing.
    if (!currentEditUnit || !ToolHandle) {
        return;
    }
    const EditUnit& unit = *currentEditUnit;
    show = show && isEdit && !unit.IsEditingPoints();
    Transform& gizmo = *ToolHandle->transform;
    Transform& rotationHandle = *Ref(gizmo.Find("RotateCenter/RotationHandle"));
    ToolHandle->SetActive(show);
    // Independent of `show`, because this handle is a child of ToolHandle and disappears with it.
    Ref(gizmo.Find("RemoveHandle"))->object->SetActive(unit.editUnitType != EditUnitType::Player);
    rotationHandle.object->SetActive(show && unit.rotateAble);
    if (show) {
        gizmo.SetPosition(unit.transform->Position() - Vec3(0, 0, 1));
        // Only RotateCenter turns with the unit; the arrows beside it keep their direction.
        rotationHandle.Parent()->SetAngle(unit.transform->Angle());
    }
}

void EditMap::ZoomHandle(float zoomValue) {
    constexpr float closestScale = 0.75f;
    if (ToolHandle) {
        // A zoomValue of 1 gives a scale of 0.75, and 2 gives 1.5, so the handles grow as the view
        // widens.
        ToolHandle->transform->SetLocalScale(zoomValue * closestScale);
    }
}

void EditMap::SwitchAllTerrainPoint(bool on) {
    for (EditUnit* unit : SortedUnits()) {
        unit->SetEditingPoints(on);
    }
}

void EditMap::SwitchGrid() {
    isGrid = !isGrid;
    isGrid ? ShowGrid() : HideGrid();
}

void EditMap::ShowGrid() {
    // The old lines must go back to the pool before the list is cleared, or they would stay
    // visible with nothing referring to them.
    HideGrid();
    _lineRenderers.clear();
    const auto draw = [this](Vec2 from, Vec2 to) {
        SceneObject& line = _linePool.Take(lineTemplate, transform);
        Ref(line.GetComponent<LineRenderer>())->points = {from, to};
        _lineRenderers.emplace_back(line);
    };
    // i runs from -100 to 99, which takes 400 lines from the pool, 200 in each direction.
    for (int i = -gridReach; i < gridReach; ++i) {
        draw({-gridReach, i}, {gridReach, i});
        draw({i, -gridReach}, {i, gridReach});
    }
}

void EditMap::HideGrid() {
    // Drops lines that no longer exist, since the loop dereferences each entry. The rest stay
    // listed after their return.
    std::erase(_lineRenderers, nullptr);
    for (const Ref<SceneObject>& line : _lineRenderers) {
        _linePool.Return(*line);
    }
}

Vec3 EditMap::GetGridPosition(Vec3 position, float snapValue) {
    // With a snapValue of 0.5, x = 1.3 becomes 2.6 steps, rounds to 3 and gives 1.5. In the
    // default rounding mode a tie goes to the even step, so 0.25 gives 0. snapValue must not be
    // zero; z passes through.
    return {std::nearbyint(position.x / snapValue) * snapValue,
            std::nearbyint(position.y / snapValue) * snapValue, position.z};
}

void AwaitingUnits::Reset(const std::vector<Ref<EditUnit>>& units) {
    _byId.clear();
    for (const Ref<EditUnit>& unit : units) {
        if (unit && unit->IsRunning()) {
            Add(*unit);
        }
    }
}

void AwaitingUnits::Add(EditUnit& unit) {
    EditUnit::UnitIds ids = unit.AwaitedIds();
    // Sorting brings equal ids together for unique, so {5, -1, 5} becomes {-1, 5}. Otherwise a
    // unit that names one id twice would be told twice.
    std::ranges::sort(ids);
    const auto repeated = std::ranges::unique(ids);
    ids.erase(repeated.begin(), repeated.end());
    for (const int id : ids) {
        _byId[id].emplace_back(&unit);
    }
}

void AwaitingUnits::Tell(EditUnit& unit) const {
    // Looks up the new id alone, so the cost depends on how many units named it and not on the
    // size of the map.
    const auto found = _byId.find(unit.id);
    if (found == _byId.end()) {
        return;
    }
    for (const Ref<EditUnit>& listener : found->second) {
        // A listener may have been destroyed or stopped since it was added.
        if (listener && listener->IsRunning()) {
            listener->OnPlatformCreate(unit.id, Ref(&unit));
        }
    }
}
