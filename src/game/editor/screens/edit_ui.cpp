/*
 * Runs the editor's main screen: it slides panels in and out, swaps the detail panel of a unit,
 * and lists the map's units by kind. Most references are checked before use, so a scene can leave
 * panels unset. Rebuilding the unit list also renames the units and refills the lookup by name, so
 * it has to run after units are added or removed for names to be current. Which kinds are unfolded
 * and which unit is marked are remembered outside the list's objects, and so outlive a rebuild.
 */
#include "game/editor/screens/edit_ui.h"

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/vornic_expansion.h"
#include "game/editor/edit_map.h"
#include "game/editor/panels/edit_unit_detail_ui.h"
#include "game/editor/screens/unit_list.h"

namespace {

/// Where a panel's anchored position is in edit mode, and out of it.
struct Places {
    float in;
    float out;
};

// The bottom panel's two values are for y, the side panels' for x.
constexpr Places bottomPlaces{540, 150};
constexpr Places leftPlaces{0, -250};
constexpr Places rightPlaces{-150, 250};
constexpr float slideTime = 0.5f;

void Clear(const Transform& parent) {
    for (const Transform* child : parent.Children()) {
        // Hidden first, so that a child is off the screen even if its removal comes later.
        child->object->SetActive(false);
        Destroy(*child->object);
    }
}

}  // namespace

void EditUI::Describe(Type<EditUI>& type) {
    REFLECT(type, toggles, page, _detailUI, detailUIParent, hierarchyUI, classUITemplate, focusUITemplate,
            bottomUI, leftUI, rightUI, runTimeUI, noticeUI, draftUI, mapNameText, mapIcon, clearUIInEdit,
            clearUIInRun, NameEditUnitDic);
    REFLECT(type, SwitchPage, SwitchButtonUI, SwitchLeftUI, SwitchRightUI, SwitchRunTimeUI, UpdateDetailUI,
            UpdateAngleData, DestroyDetailUI, UpdateHierarchyUI, UnFocusUI, Notice, NoticeTranslationKey);
    type.Property<&EditUI::HasMapIcon>("hasMapIcon");
}

void EditUI::Start() {
    for (const Ref<Toggle>& tab : toggles) {
        tab->onValueChanged.AddListener(this, [this] { SwitchPage(); });
    }
    // The listeners hear only of changes, so the toggles' starting state is applied here.
    SwitchPage();
    if (MapName().empty()) {
        ForgetMapName();
    }
}

// The label is the only place where the name is kept: without one the name is empty, and
// SetMapName does nothing.
std::string EditUI::MapName() const {
    return mapNameText ? mapNameText->text : "";
}

void EditUI::SetMapName(const std::string& name) {
    if (mapNameText) {
        mapNameText->text = name;
    }
}

// The placeholder goes into the label like a real name, and MapName returns it as such.
void EditUI::ForgetMapName() {
    SetMapName(VornicExpansion::GetTranslationText("地图工坊/未保存关卡", "未保存关卡"));
}

// Only the camera button is a shipped picture, and so has a name.
bool EditUI::HasMapIcon() const {
    return mapIcon && mapIcon->sprite && mapIcon->sprite.Name().empty();
}

// The index plays no part; each page follows the toggle at its own place. There must be at least
// as many toggles as pages, since at() throws past the end.
void EditUI::SwitchPage(int) {
    for (size_t i = 0; i < page.size(); ++i) {
        page[i]->SetShown(toggles.at(i)->IsOn());
    }
}

void EditUI::SwitchButtonUI(bool in) {
    Slide(bottomUI, 1, in ? bottomPlaces.in : bottomPlaces.out);
}

void EditUI::SwitchLeftUI(bool in) {
    Slide(leftUI, 0, in ? leftPlaces.in : leftPlaces.out);
}

void EditUI::SwitchRightUI(bool in) {
    Slide(rightUI, 0, in ? rightPlaces.in : rightPlaces.out);
}

// Changes one coordinate and keeps the other as it is now. The right panel going in, for example,
// moves on axis 0 from 250 to -150 within half a second. Tweens already running on the panel are
// stopped first, or two opposite slides would both set its position.
void EditUI::Slide(const Ref<RectTransform>& panel, int axis, float to) {
    if (panel) {
        Vec2 position = panel->AnchoredPosition();
        position[axis] = to;
        KillTweens(*panel);
        TweenProperty(this, *panel, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                      position, slideTime);
    }
}

void EditUI::SwitchRunTimeUI(bool on) {
    if (runTimeUI) {
        runTimeUI->SetShown(on);
    }
}

void EditUI::ShowPanelsFor(bool editMode) {
    SwitchButtonUI(editMode);
    SwitchRightUI(editMode);
    SwitchLeftUI(editMode);
    SwitchRunTimeUI(!editMode);
    // A panel that is sliding out must not change the map that is now being played.
    for (const Ref<RectTransform>& panel : {bottomUI, leftUI, rightUI}) {
        // Both the panel and its CanvasGroup are optional; a panel without a group only slides.
        if (auto* group = panel ? panel->GetComponent<CanvasGroup>() : nullptr) {
            group->blocksPointer = editMode;
            group->interactable = editMode;
        }
    }
}

void EditUI::SwitchDetailUI(EditUnit& unit) {
    // The old panel goes first, so that a unit without a detail panel leaves the place empty.
    DestroyDetailUI();
    if (detailUIParent && unit.CurrentDetailUI()) {
        SceneObject& panel = Instantiate(unit.CurrentDetailUI(), detailUIParent->transform);
        _detailUI = panel.GetComponent<EditUnitDetailUI>();
        _detailUI->Open(unit);
    }
}

void EditUI::UpdateDetailUI() {
    if (_detailUI) {
        _detailUI->UpdateUI();
    }
}

void EditUI::UpdateAngleData(float angle) {
    if (_detailUI) {
        // The panel counts angles the other way round: 30 arrives there as -30.
        _detailUI->ChangeDataAngle(-angle);
    }
}

void EditUI::DestroyDetailUI() {
    if (detailUIParent) {
        Clear(*detailUIParent->transform);
    }
    // Later updates must not reach the panel that was just destroyed.
    _detailUI = nullptr;
}

void EditUI::UpdateHierarchyUI() {
    if (hierarchyUI) {
        Clear(*hierarchyUI);
    }
    NameEditUnitDic.clear();
    // These point at entries inside the groups cleared above; new ones are added as groups open.
    _entries.clear();
    const std::vector<EditUnit*> units = EditMap::Instance().ReturnEditUnitArray<EditUnit>();
    // Each pass takes one run of neighbouring units of the same kind, so the array has to keep a
    // kind together. Were a kind split in two, it would get two groups, and the second would count
    // from 0 again and be reported as duplicates.
    for (size_t place = 0; place < units.size();) {
        const EditUnitType kind = units[place]->editUnitType;
        const std::string kindText = ShownName(kind);
        if (kindText.empty()) {
            Log::Error("本地化语言是空白的{}", EnumName(kind));
        }
        if (kind == EditUnitType::None) {
            // The increment inside the log call is what moves past this unit; without it the loop
            // would never end. The unit gets no new name and no entry.
            Log::Error("丢失:{}{}", kindText, place++);
            continue;
        }
        std::vector<Ref<EditUnit>> group;
        for (; place < units.size() && units[place]->editUnitType == kind; ++place) {
            EditUnit& unit = *units[place];
            // The shown name counts within the kind, the object's name over the whole array: for
            // kinds A, A, B the shown numbers are 0, 1, 0 and the object numbers 0, 1, 2.
            unit.displayName = fmt::format("{}{}", kindText, group.size());
            unit.object->name = fmt::format("{}{}", EnumName(kind), place);
            // On a duplicate the first unit keeps the name in the lookup, while the later one is
            // still listed.
            if (!NameEditUnitDic.emplace(unit.displayName, unit).second) {
                Log::Error("翻译出现重复了？{}重复：{}", EnumName(kind), unit.displayName);
            }
            group.emplace_back(unit);
        }
        AddGroup(kind, std::move(group));
    }
}

void EditUI::AddGroup(EditUnitType kind, std::vector<Ref<EditUnit>> units) {
    if (!hierarchyUI) {
        return;
    }
    EditUnitClassUI& group =
        *Ref(Instantiate(classUITemplate, hierarchyUI.Get()).GetComponent<EditUnitClassUI>());
    group.object->name = fmt::format("{}Group", EnumName(kind));
    group.className->text = ShownName(kind);
    // Entries are made when their group is opened: a large map would otherwise rebuild thousands at every
    // edit.
    group.onFolded.AddListener(this, [this, &group, kind, units = std::move(units)](bool open) {
        if (!open) {
            _openKinds.erase(kind);
            return;
        }
        _openKinds.insert(kind);
        // Folding keeps the entries, so they are made only the first time the group opens after a
        // rebuild.
        if (group.secondMenu->transform->ChildCount() == 0) {
            AddEntries(group, units);
        }
    });
    // Comes after the listener is added, so that a kind that was open before the rebuild can fill
    // itself again.
    group.OpenSecondMenu(_openKinds.contains(kind));
}

void EditUI::AddEntries(const EditUnitClassUI& group, const std::vector<Ref<EditUnit>>& units) {
    for (const Ref<EditUnit>& unit : units) {
        // The group may be opened long after it was built, so a unit can be gone by then.
        if (unit) {
            EditUnitFocusUI& entry = *_entries.emplace_back(
                Instantiate(focusUITemplate, group.secondMenu->transform).GetComponent<EditUnitFocusUI>());
            entry.object->name = unit->object->name + "Entry";
            entry.editUnit = unit;
            entry.unitName->text = unit->displayName;
            // The unit may have been focused before this entry existed, so the mark is applied
            // now.
            unit.GetHandle() == _marked ? entry.Focus() : entry.unFocus();
        }
    }
}

void EditUI::FocusUI(const EditUnit* unit) {
    _marked = unit ? unit->GetHandle() : Handle();
    for (const Ref<EditUnitFocusUI>& entry : _entries) {
        // The null check matters: without it, clearing the focus could match an entry whose unit
        // is gone.
        unit && entry->editUnit == unit ? entry->Focus() : entry->unFocus();
    }
}

EditUnit* EditUI::ReturnEditUnitByName(const std::string& name) const {
    const auto found = NameEditUnitDic.find(name);
    return found == NameEditUnitDic.end() ? nullptr : found->second.Get();
}

void EditUI::Notice(const std::string& text) {
    // Activated before the search, which is not asked to include inactive objects.
    noticeUI->SetActive(true);
    Ref(noticeUI->GetComponentInChildren<Text>())->text = text;
}

void EditUI::NoticeTranslationKey(const std::string& key) {
    Notice(VornicExpansion::GetTranslationText(key));
}
