#pragma once

#include <map>
#include <set>

#include "game/core/singletons.h"
#include "game/editor/edit_unit.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

class EditUnitClassUI;
class EditUnitDetailUI;
class EditUnitFocusUI;

/// The editor's screen: its tabs and sliding panels, the focused unit's panel, the list of units, the map's
/// name and icon, and notices. The run scene has one without the editing panels.
class EditUI : public SceneSingleton<EditUI> {
public:
    std::vector<Ref<Toggle>> toggles;
    std::vector<Ref<CanvasGroup>> page;  ///< Beside `toggles`.
    Ref<RectTransform> detailUIParent;
    Ref<Transform> hierarchyUI;
    Template classUITemplate;
    Template focusUITemplate;
    Ref<RectTransform> bottomUI;
    Ref<RectTransform> leftUI;
    Ref<RectTransform> rightUI;
    Ref<CanvasGroup> runTimeUI;
    Ref<SceneObject> noticeUI;
    Ref<SceneObject> draftUI;
    Ref<Text> mapNameText;
    Ref<Image> mapIcon;  ///< Shows a camera button until an icon is taken or loaded.
    Ref<SceneObject> clearUIInEdit;
    Ref<SceneObject> clearUIInRun;

    static void Describe(Type<EditUI>& type);
    void Start() override;

    /// The name under which the map is saved and play-tested.
    std::string MapName() const;
    void SetMapName(const std::string& name);
    void ForgetMapName();
    bool HasMapIcon() const;

    /// Shows the pages whose tabs are on.
    void SwitchPage(int index = 0);
    void SwitchButtonUI(bool in);
    void SwitchLeftUI(bool in);
    void SwitchRightUI(bool in);
    void SwitchRunTimeUI(bool on);
    void ShowPanelsFor(bool editMode);

    void SwitchDetailUI(EditUnit& unit);
    void UpdateDetailUI();
    /// Tells the open panel the unit's new angle.
    void UpdateAngleData(float angle);
    void DestroyDetailUI();

    /// Names every unit and its object afresh, and rebuilds the list.
    void UpdateHierarchyUI();
    void FocusUI(const EditUnit* unit);
    void UnFocusUI() { FocusUI(nullptr); }
    EditUnit* ReturnEditUnitByName(const std::string& name) const;

    void Notice(const std::string& text);
    void NoticeTranslationKey(const std::string& key);

private:
    void Slide(const Ref<RectTransform>& panel, int axis, float to);
    void AddGroup(EditUnitType kind, std::vector<Ref<EditUnit>> units);
    void AddEntries(const EditUnitClassUI& group, const std::vector<Ref<EditUnit>>& units);

    Ref<EditUnitDetailUI> _detailUI;
    std::map<std::string, Ref<EditUnit>> NameEditUnitDic;
    std::set<EditUnitType> _openKinds;
    std::vector<Ref<EditUnitFocusUI>> _entries;
    Handle _marked;
};
