/*
 * Lists the maps that ship as assets, frames the chosen one and loads it once the player has
 * confirmed. Choosing, asking and confirming are separate steps that share the chosen file name
 * and template name: Choose sets both, Ask puts the name into the question, and Confirm loads the
 * file. The untranslated name is what gets stored as the default; translation happens only for
 * display.
 */
#include "game/editor/screens/edit_template_ui.h"

#include "engine/core/assets.h"
#include "engine/render/bitmap.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_extension.h"
#include "game/core/vornic_expansion.h"
#include "game/editor/edit_map.h"
#include "game/editor/map_paths.h"
#include "game/editor/save_map.h"
#include "game/editor/screens/edit_ui.h"

namespace {

// A template called A is looked up as 地图工坊/A, with A itself passed as the fallback.
std::string Shown(const std::string& templateName) {
    return VornicExpansion::GetTranslationText("地图工坊/" + templateName, templateName);
}

std::string Filled(const char* key, const char* fallback, const std::string& templateName) {
    return UiExtension::ReplaceBracesContent(VornicExpansion::GetTranslationText(key, fallback),
                                             {Shown(templateName)});
}

}  // namespace

void EditTemplateUI::Describe(Type<EditTemplateUI>& type) {
    type.Base<MapListPanel>();
    REFLECT(type, templateInfo, selectMapText, confirmPanel, loadButton, confirmButton, selectImage,
            templateMapName, templateFileName, UpdateUI, SetTemplateInfo);
}

void EditTemplateUI::Awake() {
    loadButton->onClick.AddListener(this, &EditTemplateUI::Ask);
    confirmButton->onClick.AddListener(this, &EditTemplateUI::Confirm);
}

void EditTemplateUI::UpdateUI() {
    mapIconDic.clear();
    // The frame sits inside the chosen item, so it is moved out before the items are destroyed;
    // otherwise it would go with them.
    selectImage->SetParent(transform, Transform::Keep::LocalPose);
    for (Transform* item : mapsParent->Children()) {
        // Choose finds items by object name, so an old item that is still among the children must
        // not match a new one of the same name.
        item->object->name.clear();
        Destroy(*item->object);
    }
    const std::vector<std::string> files = Assets::List(MapPaths::templateFolder, MapPaths::extension);
    for (const std::string& file : files) {
        const std::string fileName = MapPaths::NameIn(file);
        if (const std::string icon = MapPaths::TemplateIcon(fileName); Assets::Exists(icon)) {
            mapIconDic[fileName] = Sprite(Bitmap::Decode(Assets::Read(icon)));
        }
        // For a file without an icon the lookup adds an empty sprite, which AddItem takes as no
        // icon.
        AddItem(fileName, Shown(MapPaths::TemplateName(fileName)), mapIconDic[fileName],
                [this, fileName] { Choose(fileName); });
    }
    if (!files.empty()) {
        Choose(MapPaths::NameIn(files.front()));
    }
    SetTemplateInfo(EditMap::GetDefaultTemplateName());
}

void EditTemplateUI::Choose(const std::string& fileName) {
    templateFileName = fileName;
    templateMapName = MapPaths::TemplateName(fileName);
    // The item must already be in the list under this file name, which is why UpdateUI chooses
    // only after adding them all.
    selectImage->SetParent(mapsParent->Find(fileName), Transform::Keep::LocalPose);
    RectTransform::Of(*selectImage->object).SetAnchoredPosition(Vec2(0));
}

void EditTemplateUI::SetTemplateInfo(const std::string& info) {
    if (templateInfo) {
        templateInfo->text = Filled("地图工坊/默认模板", "当前默认模板是<{0}>", info);
    }
}

void EditTemplateUI::Ask() {
    if (selectMapText) {
        selectMapText->text = Filled("地图工坊/确定加载提示1", "确定要加载模板<{0}>吗？", templateMapName);
    }
    confirmPanel->SetActive(true);
}

void EditTemplateUI::Confirm() {
    EditUI& screen = EditUI::Instance();
    // A failed load returns before the name, the icon or the stored default changes, and leaves
    // the question open.
    if (!EditMap::Instance().Saver().LoadTemplate(templateFileName)) {
        screen.NoticeTranslationKey("地图工坊/地图读取失败");
        return;
    }
    if (const Sprite& icon = mapIconDic[templateFileName]) {
        screen.mapIcon->sprite = icon;
    }
    confirmPanel->SetActive(false);
    object->SetActive(false);
    screen.SetMapName(Shown(templateMapName));
    EditMap::SaveDefaultTemplate(templateMapName);
    SetTemplateInfo(templateMapName);
    screen.Notice(Filled("地图工坊/模板加载成功", "模板加载成功<{0}>", templateMapName));
}
