#pragma once

#include "game/progression/skin_data.h"

namespace engine {
class Text;
}

class SkinTypePanel;
class SkinUIConfirmPanel;

/// The skin shop: the leaf count, and a row for each catalogue, made when it first opens.
class SkinPanel : public Component {
public:
    Ref<Text> leafCountText;
    Ref<SkinUIConfirmPanel> confirmPanel;
    /// Left empty, it takes each type's first catalogue under skins/.
    std::vector<Asset<SkinDataSO>> skinDataSoList;
    Ref<Transform> elementParent;
    Template skinTypePanelTemplate;
    std::vector<Ref<SkinTypePanel>> skinTypePanels;

    static void Describe(Type<SkinPanel>& type);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateLeaf(int count);
    /// For authors: true, with `_soErrorInfo` set, where a type has two catalogues in the list.
    bool CheckSkinSo();

private:
    std::string _soErrorInfo;
};
