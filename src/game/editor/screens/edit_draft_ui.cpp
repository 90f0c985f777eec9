/*
 * Ties the save, load and delete buttons to three plain functions with one signature, so that a
 * single method can check the typed name, run the chosen function and report the result. Tapping a
 * list item only copies its name into the input field; nothing is saved, loaded or deleted until a
 * button is pressed. The list and the field are refilled each time the panel is enabled.
 */
#include "game/editor/screens/edit_draft_ui.h"

#include "engine/core/files.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/editor/edit_map.h"
#include "game/editor/map_paths.h"
#include "game/editor/save_map.h"
#include "game/editor/screens/edit_ui.h"
#include "game/editor/screens/map_capture_icon.h"

namespace {

bool SaveDraft(const std::string& name) {
    if (!EditMap::Instance().Saver().Save(MapPaths::Draft(name))) {
        return false;
    }
    EditUI& screen = EditUI::Instance();
    // The name goes first, because both ways of writing the icon read it back from the screen.
    screen.SetMapName(name);
    MapCaptureIcon& icon = *Ref(screen.mapIcon->GetComponent<MapCaptureIcon>());
    screen.HasMapIcon() ? icon.WriteShownIcon() : icon.CaptureIcon(true);
    return true;
}

bool LoadDraft(const std::string& name) {
    if (!EditMap::Instance().Saver().Load(MapPaths::Draft(name))) {
        return false;
    }
    SaveMap::LoadIcon(name, *EditUI::Instance().mapIcon);
    EditUI::Instance().SetMapName(name);
    return true;
}

bool DeleteDraft(const std::string& name) {
    if (!SaveMap::CheckSaveFileExit(MapPaths::Draft(name)) || !SaveMap::Delete(MapPaths::Draft(name))) {
        return false;
    }
    // The result is ignored, so a draft that has no icon still counts as deleted.
    SaveMap::Delete(MapPaths::Icon(name));
    // When the deleted draft is the open map's own, that map is shown as unsaved again.
    if (EditUI::Instance().MapName() == name) {
        EditUI::Instance().ForgetMapName();
    }
    return true;
}

}  // namespace

void EditDraftUI::Describe(Type<EditDraftUI>& type) {
    type.Base<MapListPanel>();
    REFLECT(type, inputField, saveButton, loadButton, deleteButton, UpdateUI);
}

void EditDraftUI::Awake() {
    saveButton->onClick.AddListener(
        this, [this] { Act(SaveDraft, "地图工坊/地图保存成功", "地图工坊/地图保存失败"); });
    loadButton->onClick.AddListener(
        this, [this] { Act(LoadDraft, "地图工坊/地图读取成功", "地图工坊/地图读取失败"); });
    deleteButton->onClick.AddListener(
        this, [this] { Act(DeleteDraft, "地图工坊/地图删除成功", "地图工坊/地图删除失败"); });
}

void EditDraftUI::OnEnable() {
    inputField->characterLimit = EditMap::Instance().mapNameMaxNumber;
    UpdateUI();
}

void EditDraftUI::UpdateUI() {
    mapsParent->DestroyChildren();
    for (const std::string& file : Files::List(MapPaths::draftFolder, MapPaths::extension)) {
        if (const std::string name = MapPaths::NameIn(file); MapPaths::IsValidName(name)) {
            // The handler holds its own copy of the name, since the loop's variable is gone by the
            // time of a tap.
            AddItem(name, name, SaveMap::ReadIcon(name), [this, name] { inputField->SetText(name); });
        }
    }
    inputField->SetText(EditUI::Instance().MapName());
}

void EditDraftUI::Act(bool (*action)(const std::string& name), const char* successKey,
                      const char* failureKey) {
    EditUI& screen = EditUI::Instance();
    const std::string name = inputField->GetText();
    if (!MapPaths::IsValidName(name)) {
        screen.NoticeTranslationKey("地图工坊/名字无效");
    } else if (action(name)) {
        // Only success closes the panel; after a failure it stays open with the typed name, ready
        // for another try.
        object->SetActive(false);
        screen.NoticeTranslationKey(successKey);
    } else {
        screen.NoticeTranslationKey(failureKey);
    }
}
