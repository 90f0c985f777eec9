#pragma once

#include <map>

#include "game/editor/screens/map_list_panel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// Opens one of the shipped maps, after a confirmation. The one confirmed last is the one that the editor
/// starts with.
class EditTemplateUI : public MapListPanel {
public:
    Ref<Text> templateInfo;
    Ref<Text> selectMapText;
    Ref<SceneObject> confirmPanel;
    Ref<Button> loadButton;
    Ref<Button> confirmButton;
    Ref<Transform> selectImage;  ///< The frame around the chosen item.

    static void Describe(Type<EditTemplateUI>& type);
    void Awake() override;
    void OnEnable() override { UpdateUI(); }

    /// Rebuilds the list, with its first item framed and chosen.
    void UpdateUI();
    void SetTemplateInfo(const std::string& info);

private:
    void Choose(const std::string& fileName);
    void Ask();
    void Confirm();

    std::string templateMapName;  ///< The chosen one's, as the preferences keep it.
    std::string templateFileName;
    std::map<std::string, Sprite> mapIconDic;
};
