/*
 * Shows the offer for one skin and switches between buying and earning leaves. The skin's button
 * fills in the texts and the picture, then ActiveBtnInteract picks which of the two buttons is
 * seen. The confirm button's action comes from outside, while the advert button is wired here.
 */
#include "game/shop/skin_ui_confirm_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/ui_controller.h"
#include "game/shop/skin_congratulation_panel.h"

void SkinUIConfirmPanel::Describe(Type<SkinUIConfirmPanel>& type) {
    REFLECT(type, skinImage, confirmBtn, titleText, confirmText, tipText, AdButtom, skinCongratulationPanel,
            ShowTitle, ShowSkinImage, ShowInfo, ActiveBtnInteract, ShowTip);
}

void SkinUIConfirmPanel::OnEnable() {
    AdButtom->onClick.AddListener(this, [this] {
        UIController::instance()->AdvertisementLifeLeafForStore();
        // Closes after asking for the advert, so the skin must be clicked again for an offer based
        // on the new leaf count.
        object->SetActive(false);
    });
}

void SkinUIConfirmPanel::OnDisable() {
    if (AdButtom) {
        // Otherwise each opening would add a listener, and after three openings one click would
        // ask for three adverts.
        AdButtom->onClick.RemoveAllListeners();
    }
}

void SkinUIConfirmPanel::ShowTitle(const std::string& title) {
    titleText->text = title;
}

void SkinUIConfirmPanel::ShowSkinImage(const Sprite& sprite) {
    skinImage->sprite = sprite;
}

void SkinUIConfirmPanel::ShowInfo(const std::string& info) {
    confirmText->text = info;
}

void SkinUIConfirmPanel::ActiveBtnInteract(bool isActive) {
    // With 3 leaves and a price of 5 the caller passes false, so the advert button and the tip
    // appear in place of the confirm button.
    confirmBtn->object->SetActive(isActive);
    AdButtom->object->SetActive(!isActive);
    ShowTip(!isActive);
}

void SkinUIConfirmPanel::ShowTip(bool isActive) {
    // Only the alpha changes, so the tip keeps its colour and its object stays active.
    tipText->color.a = isActive ? 1 : 0;
}
