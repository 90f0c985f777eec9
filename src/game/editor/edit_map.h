#pragma once

#include "engine/scene/object_pool.h"
#include "game/core/singletons.h"
#include "game/editor/edit_unit.h"
#include "game/editor/edit_unit_template_table.h"
#include "game/editor/handles/drag_scene.h"
#include "game/editor/map_paths.h"

namespace engine {
class CanvasGroup;
struct Touch;
}  // namespace engine

class MapBound;
class PlayerFSM;
class SaveMap;

/// The units that await the making of others, by the ids that they await. A map being built tells a unit made
/// from a record only to these, which keeps the building linear in the map's size.
class AwaitingUnits {
public:
    /// Takes in the units that are running, in their order. Do it again after a pause in which the map may
    /// have changed.
    void Reset(const std::vector<Ref<EditUnit>>& units);
    void Add(EditUnit& unit);
    /// As the broadcast of its making would: in the order in which they began to listen, the unit itself too.
    void Tell(EditUnit& unit) const;

private:
    std::unordered_map<int, std::vector<Ref<EditUnit>>> _byId;
};

/// The map editor's core, in the workshop's edit and run scenes: the map's units, the focus and its handles,
/// the grid, and the switch between editing and playing. Touches are in edit_map_touch.cpp.
class EditMap : public SceneSingleton<EditMap> {
public:
    static constexpr const char* FirstEditMapKey = "FirstEditMap";

    Ref<EditUnit> currentEditUnit;                ///< The focused one.
    std::vector<Ref<EditUnit>> currentEditUnits;  ///< The player's first. Play may destroy some.
    Ref<CanvasGroup> ControlUI;                   ///< Shown only in play mode.
    Ref<SceneObject> ToolHandle;
    Template lineTemplate;
    Ref<IDragScene> dragObject;
    bool isEdit = false;      ///< Edit mode; otherwise the map is being played.
    bool isRunScene = false;  ///< The scene that plays downloaded maps.
    Ref<SceneObject> tutorialObject;
    bool isGrid = true;
    bool isDrag = false;  ///< A handle or a unit from the palette is being dragged, so the camera stays.
    Ref<PlayerFSM> playerFsm;
    int mapNameMaxNumber = MapPaths::longestName;
    Asset<EditUnitTemplateTable> editUnitTemplateTable;

    static void Describe(Type<EditMap>& type);
    void Start() override;
    void Update() override;

    /// The first finger is over the interface, or went down there.
    bool inUI() const;
    /// Where the pointer is in the world.
    static Vec2 PointerInWorld();
    static std::string TemplateMapPath() { return "/TemplateMaps/"; }
    int MapNameMaxNumber() const { return mapNameMaxNumber; }
    MapBound* _MapBound();
    SaveMap& Saver() const;

    // Modes

    /// Waits for a running load. Playing needs the map saved as a draft under the name that is shown.
    void SwitchEditOrRun();
    void EnterEdit();
    void ExitEdit();
    static std::string GetDefaultTemplateName();
    static void SaveDefaultTemplate(const std::string& name);

    // Units

    bool CanCreate(EditUnitType type) const;
    /// For the player it moves the first drop, and gives null. The others hear of it, or only those that
    /// are `awaiting` it.
    EditUnit* CreateEditUnitByData(int id, EditUnitType type, Vec3 position, const UnitRecord& record,
                                   bool updateUI, AwaitingUnits* awaiting = nullptr);
    /// A new unit as its template has it, with a new id.
    EditUnit& AddEditUnit(const Template& source);
    static void UpdateEditUnitByData(EditUnit* unit, const UnitRecord& record, bool updateUI);
    static UnitRecord GetEditUnitSaveData(EditUnit& unit);
    /// What rides on the unit stays. The player cannot be removed.
    void RemoveEditUnit(EditUnit* unit);
    void RemoveEditUnit(int id);
    void RemoveCurrentEditUnit() { RemoveEditUnit(currentEditUnit.Get()); }
    /// Ends a unit's part in the map at once, though its object lasts until the end of the frame.
    static void Discard(EditUnit& unit);

    EditUnit& PlayerUnit() const;
    EditUnit* ReturnEditUnitById(int id) const;
    template <class T>
    T* ReturnEditUnitByTypeAndId(int id) const {
        return dynamic_cast<T*>(ReturnEditUnitById(id));
    }
    /// By kind, then by id.
    template <class T>
    std::vector<T*> ReturnEditUnitArray() const {
        std::vector<T*> found;
        for (EditUnit* unit : SortedUnits()) {
            if (T* match = dynamic_cast<T*>(unit)) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// The same, as a panel's list takes them.
    template <class T>
    static std::vector<EditUnit*> UnitsOf() {
        const std::vector<T*> units = Instance().ReturnEditUnitArray<T>();
        return {units.begin(), units.end()};
    }

    // Focus and handles

    /// Does nothing in play mode.
    void FocusEditUnit(EditUnit& unit, bool isCameraFocus);
    /// Hides the focus; the unit stays the focused one.
    void UnFocusEditUnit();
    void ShowOrHideHandle(bool show);
    /// Keeps the handles' size on screen: `zoomValue` is the camera's size over its smallest.
    void ZoomHandle(float zoomValue);
    void SwitchAllTerrainPoint(bool on);

    // Grid

    void SwitchGrid();
    void ShowGrid();
    void HideGrid();
    bool IsShowGrid() const { return isGrid; }
    static Vec3 GetGridPosition(Vec3 position, float snapValue);

private:
    void OpenSharedMap();
    void OpenDefaultTemplate();
    std::vector<EditUnit*> SortedUnits() const;
    void BeginTouch();
    void EndDrag();
    void SelectUnderPointer();
    /// Moves a handle that the interface covers to the other side of the unit, and back when its own
    /// place is clear again.
    void KeepHandlesInView();

    struct HandlePlace {
        Ref<Transform> handle;
        Vec3 position{0};
        float angle = 0;
    };

    Ref<MapBound> mapBound;
    std::vector<HandlePlace> _handlePlaces;  ///< Each handle's own place, as its template has it.
    int _currentIndex = -1;  ///< Repeated taps go round the units that lie on top of each other.
    bool hasMoved = false;
    bool _beganInUI = false;
    Vec2 _touchStart{0};
    std::vector<Collider*> _raycastHit2Ds;
    ObjectPool _linePool;
    std::vector<Ref<SceneObject>> _lineRenderers;
};
