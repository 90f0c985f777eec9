#pragma once

#include "game/progression/skin_data.h"

namespace engine {
class Text;
}

class SkinUIBtn;

/// One row of the shop: a button for each skin of its catalogue, with the current one marked.
class SkinTypePanel : public Component {
public:
    Asset<SkinDataSO> skinDataSo;
    std::vector<Ref<SkinUIBtn>> skinUIBtnList;
    Ref<Text> typeText;
    Ref<Transform> elementParent;
    Template btnTemplate;

    static void Describe(Type<SkinTypePanel>& type);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const { return skinDataSo ? skinDataSo->typeStr : ""; }
    void OnChangeSkin(const std::string& typeName, const std::string& skinName);
};
