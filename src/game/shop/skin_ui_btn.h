#pragma once

#include "engine/core/color.h"
#include "game/progression/skin_data.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class SkinUIConfirmPanel;

/// One skin in the shop. A click puts it on, or where it is locked offers it for sale.
class SkinUIBtn : public Component {
public:
    std::string skinStr = SkinConstance::defaultSkin;
    Asset<SkinDataSO> skinDataSo;
    bool unlock = false;
    Ref<Button> skinBtn;
    Ref<Image> skinUIImage;
    Ref<Image> lockUIImage;
    Color lockColor;
    Ref<Text> priceText;
    Ref<Text> skinText;
    Ref<Image> selectImage;

    static void Describe(Type<SkinUIBtn>& type);
    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const { return skinDataSo ? skinDataSo->typeStr : ""; }
    std::string ListElementLabelName() const { return TypeName() + "_" + skinStr; }
    static const auto& SkinNames() { return SkinConstance::SkinName; }

    /// Shows it as owned or for sale; owning it is recorded and saved.
    void UnLockSkin(bool isUnLock);
    void SetSelect(bool isSelect);
    void OnSkinBtnClick();

    /// These two fill in the picture, the name and the price from the catalogue.
    void UpdateData() { UpdateComponent(); }
    void UpdateComponent();
    /// For authors: takes the first button, image and text below it.
    void TrySetComponent();

private:
    void ShowPictureAndPrice();
    void Offer();
    void Buy();
    int Price() const { return skinDataSo->GetSkinPrice(skinStr); }
    std::string NameKey() const { return "地图工坊/" + SkinData::SkinDisplayName(skinStr); }

    Ref<SkinUIConfirmPanel> _confirmPanel;
};
