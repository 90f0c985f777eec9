/*
 * Runs the panel that shares a map after a play-test. OnEnable fills it from the map open in the
 * editor and sets the upload button by the upload count, and Start wires the two buttons.
 * OnUploadMap cuts and checks the typed name, then starts Upload, which copies the play-tested map
 * into a draft of that name before MapNet publishes it.
 */
#include "game/workshop/edit_clear_ui.h"

#include "engine/core/files.h"
#include "engine/localisation/localization.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/editor/edit_map.h"
#include "game/editor/map_paths.h"
#include "game/editor/save_map.h"
#include "game/editor/screens/edit_ui.h"
#include "game/workshop/account/orvex_passport_login_manager.h"
#include "game/workshop/map_net.h"
#include "game/workshop/upload_manager.h"

namespace {

/// A refused upload has returned there already, with the panel still open.
void ReturnToEditMode() {
    // SwitchEditOrRun is a toggle, so a call while already editing would leave edit mode again.
    if (!EditMap::Instance().isEdit) {
        EditMap::Instance().SwitchEditOrRun();
    }
}

}  // namespace

void EditClearUI::Describe(Type<EditClearUI>& type) {
    REFLECT(type, inputField, creator, upLoadText, upLoadButton, editButton, icon, OnUploadMap);
}

void EditClearUI::OnEnable() {
    inputField->SetText(EditUI::Instance().MapName());
    inputField->characterLimit = EditMap::Instance().mapNameMaxNumber;
    if (const OrvexPassportLoginManager* account = OrvexPassportLoginManager::SignedIn()) {
        creator->text = account->Name;
    } else {
        creator->text = Localization::Get("分享/游客");
    }
    icon->sprite = EditUI::Instance().mapIcon->sprite;
    // Comes before UploadCount is read, so the limit is tested against the count as it stands
    // after the date check.
    UploadManager::Instance().CheckUploadDate();
    upLoadButton->interactable = UploadManager::UploadCount() < UploadManager::dailyLimit;
    upLoadText->text = Localization::Get(upLoadButton->interactable ? "分享/上传" : "分享/上传上限");
}

void EditClearUI::Start() {
    editButton->onClick.AddListener(this, [this] {
        ReturnToEditMode();
        object->SetActive(false);
    });
    upLoadButton->onClick.AddListener(this, &EditClearUI::OnUploadMap);
}

void EditClearUI::OnUploadMap() {
    // Cut before the check, so the name that is validated is exactly the name that is uploaded.
    const std::string mapName(Utf8::Prefix(inputField->GetText(), EditMap::Instance().mapNameMaxNumber));
    if (MapPaths::IsValidName(mapName)) {
        StartRoutine(Upload(mapName));
    } else {
        EditUI::Instance().NoticeTranslationKey("地图工坊/名字无效");
    }
}

// The name is taken by value, since the string in OnUploadMap is gone while this routine still
// waits.
Task<> EditClearUI::Upload(std::string mapName) {
    // Stays off across the wait, so a second tap cannot start another upload; success and failure
    // both reach the line that turns it on again.
    upLoadButton->interactable = false;
    try {
        if (!EditMap::Instance().Saver().CopyCurrentMapToPath(MapPaths::Draft(mapName))) {
            throw std::runtime_error("the play-tested map could not be copied");
        }
        // A draft made under a new name needs an icon too, or it could not be uploaded once it is opened.
        if (const std::string openName = EditUI::Instance().MapName(); openName != mapName) {
            Files::Copy(MapPaths::Icon(openName), MapPaths::Icon(mapName));
        }
        co_await MapNet::Instance().UpLoadMap(mapName);
        ReturnToEditMode();
    } catch (const std::exception& error) {
        Log::Error("上传未成功，请尝试重新上传: {}", error.what());
        EditUI::Instance().NoticeTranslationKey("分享/上传失败");
    }
    upLoadButton->interactable = true;
}
