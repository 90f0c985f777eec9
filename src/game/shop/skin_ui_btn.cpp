/*
 * Handles one skin's button, from showing its state to selling it. A click on an owned skin
 * broadcasts and saves it as the current one; a click on a locked skin goes to Offer, which fills
 * the shared confirm panel. That panel's button leads to Buy, which pays, unlocks and opens the
 * congratulation. The catalogue must be set before the picture or price is read.
 */
#include "game/shop/skin_ui_btn.h"

#include "engine/localisation/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_extension.h"
#include "game/core/vornic_expansion.h"
#include "game/progression/life_leaf_manager.h"
#include "game/progression/skin_manager.h"
#include "game/shop/skin_congratulation_panel.h"
#include "game/shop/skin_panel.h"
#include "game/shop/skin_ui_confirm_panel.h"

namespace {

// Without words the text is returned as it is, with no braces replaced.
std::string Translated(std::string_view key, const std::vector<std::string>& words = {}) {
    const std::string text = VornicExpansion::GetTranslationText(key);
    return words.empty() ? text : UiExtension::ReplaceBracesContent(text, words);
}

}  // namespace

void SkinUIBtn::Describe(Type<SkinUIBtn>& type) {
    REFLECT(type, skinStr, skinDataSo, unlock, skinBtn, skinUIImage, lockUIImage, lockColor, priceText,
            skinText, selectImage, _confirmPanel);
    REFLECT(type, UnLockSkin, SetSelect, OnSkinBtnClick, UpdateData, UpdateComponent, TrySetComponent);
    type.Property<&SkinUIBtn::TypeName>("TypeName");
    type.Property<&SkinUIBtn::ListElementLabelName>("ListElementLabelName");
}

void SkinUIBtn::OnEnable() {
    skinBtn->onClick.AddListener(this, &SkinUIBtn::OnSkinBtnClick);
}

void SkinUIBtn::OnDisable() {
    if (skinBtn) {
        // Removes only this button's own listeners and leaves those that others have added.
        skinBtn->onClick.RemoveListeners(this);
    }
}

void SkinUIBtn::UnLockSkin(bool isUnLock) {
    unlock = isUnLock;
    ShowPictureAndPrice();
    if (lockUIImage) {
        lockUIImage->object->SetActive(!unlock);
        // The overlay is both switched off and made transparent when owned, and gets its tint back
        // when locked.
        lockUIImage->color = unlock ? Color::Clear() : lockColor;
    }
    if (priceText) {
        priceText->color.a = unlock ? 0 : 1;
    }
    if (unlock) {
        // Runs for skins already owned too, because the row calls this with true at each showing.
        // Passing false changes only the display and takes nothing back from SkinManager.
        SkinManager::Instance().UnLockSkin(TypeName(), skinStr);
    }
}

void SkinUIBtn::SetSelect(bool isSelect) {
    if (selectImage) {
        selectImage->color = isSelect ? Color::White() : Color::Clear();
    }
}

void SkinUIBtn::OnSkinBtnClick() {
    if (unlock) {
        SkinManager::Instance().BroadcastSkin(TypeName(), skinStr);
        SkinManager::Instance().SaveData();
        // Marks this button at once; the row's own handler for the skin message clears the others.
        SetSelect(true);
        return;
    }
    // Looked up on the first click that needs it and then kept. A button outside a shop and
    // without a panel of its own does nothing when locked.
    if (const auto* shop = GetComponentInParent<SkinPanel>(); shop && !_confirmPanel) {
        _confirmPanel = shop->confirmPanel;
    }
    if (_confirmPanel) {
        Offer();
    }
}

void SkinUIBtn::Offer() {
    const std::string typeKey = SkinConstance::typeKeyPrefix + SkinDataSO::DisplayTypeName(TypeName());
    // A skin that is only a texture, as the terrain's are, has no sprite to show.
    const Sprite inGame = skinDataSo->GetCurrentSkinSprite(skinStr);
    const bool canPay = LifeLeafManager::Instance().lifeLeafCount >= Price();
    _confirmPanel->object->SetActive(true);
    // The skin's name and its type are translated first and then placed in the braces of the
    // series title.
    _confirmPanel->ShowTitle(Translated("皮肤商店/系列", {Translated(NameKey()), Translated(typeKey)}));
    _confirmPanel->ShowSkinImage(inGame ? inGame : skinDataSo->GetUIImage(skinStr));
    _confirmPanel->ShowInfo(Translated("皮肤商店/确认", {std::to_string(Price())}));
    _confirmPanel->ActiveBtnInteract(canPay);
    // All buttons of the shop share this panel. Without the removal, a skin looked at earlier and
    // not bought would be bought along with this one.
    _confirmPanel->confirmBtn->onClick.RemoveAllListeners();
    if (canPay) {
        _confirmPanel->confirmBtn->onClick.AddListener(this, &SkinUIBtn::Buy);
    }
}

void SkinUIBtn::Buy() {
    // The price goes in as a negative amount: a skin for 5 adds -5. Offer connects this handler
    // only when the leaves suffice, so the count is not tested again.
    LifeLeafManager::Instance().AddLifeLeafCount(-Price());
    UnLockSkin(true);
    _confirmPanel->object->SetActive(false);
    // Activated before it is filled, so its bounce has started when the picture and sound arrive.
    _confirmPanel->skinCongratulationPanel->object->SetActive(true);
    _confirmPanel->skinCongratulationPanel->ShowCongratulation(skinDataSo->GetUIImage(skinStr));
}

void SkinUIBtn::UpdateComponent() {
    ShowPictureAndPrice();
    if (skinText) {
        // A label without a LocalizedText gets one, so that the name is set by key and not as
        // fixed text.
        auto* label = skinText->GetComponent<LocalizedText>();
        (label ? *label : skinText->object->AddComponent<LocalizedText>()).SetKey(NameKey());
    }
    if (lockUIImage && skinDataSo->lockImage) {
        lockUIImage->sprite = skinDataSo->lockImage;
    }
}

void SkinUIBtn::ShowPictureAndPrice() {
    if (skinUIImage) {
        skinUIImage->sprite = skinDataSo->GetUIImage(skinStr);
    }
    if (priceText) {
        priceText->text = std::to_string(Price());
    }
}

// Each search takes the first match, so the order of the children decides which image becomes the
// picture.
void SkinUIBtn::TrySetComponent() {
    skinBtn = GetComponentInChildren<Button>();
    skinUIImage = GetComponentInChildren<Image>();
    skinText = GetComponentInChildren<Text>();
}
