/*
 * Fills in a shop item's labels whenever it is enabled and handles its purchase. `Buy` checks the
 * player's leaves, takes the price, raises the success event and then gives control back to the
 * player. The effects at the end, healing, invincibility and the compass, are not called by `Buy`
 * itself, so a listener of the success event has to start them.
 */
#include "game/screens/goods.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/vornic_expansion.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"
#include "game/progression/life_leaf_manager.h"
#include "game/screens/ui_controller.h"

namespace {

// Shared by invincibility and the compass.
constexpr float effectSeconds = 20;

// A label that is not assigned is skipped, so an item may leave out any of its texts.
void Write(const Ref<Text>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

}  // namespace

void Goods::Describe(Type<Goods>& type) {
    REFLECT(type, displayName, price, iconSprite, descriptionStr, onBuySucceedBtnClickEvent,
            onBuyFailBtnClickEvent, displayNameText, descriptionText, priceText, iconImage, buyBtn);
    REFLECT(type, CheckLifeLeafCount, SetGoodsName, SetGoodsDescription, SetGoodsPrice, SetGoodsIcon,
            PlayerRecover, PlayerInvincible, ShowCompass);
}

void Goods::OnEnable() {
    SetGoodsName(VornicExpansion::GetTranslationText(displayName, displayName));
    SetGoodsDescription(VornicExpansion::GetTranslationText(descriptionStr, descriptionStr));
    SetGoodsPrice(price);
    SetGoodsIcon(iconSprite);
    if (buyBtn) {
        // Nothing is removed on disable, so without this a shop opened twice would sell twice on
        // one click.
        buyBtn->onClick.RemoveAllListeners();
        buyBtn->onClick.AddListener(this, &Goods::Buy);
    }
}

void Goods::Buy() {
    // Three outcomes: too few leaves raises the failure event; enough leaves without a success
    // listener does nothing and costs nothing; otherwise the sale goes through. Only a sale
    // resumes the game.
    if (!CheckLifeLeafCount(price)) {
        onBuyFailBtnClickEvent.Invoke();
    } else if (onBuySucceedBtnClickEvent.HasListeners()) {
        // With 5 leaves and a price of 3, listeners already see 2.
        LifeLeafManager::Instance().AddLifeLeafCount(-price);
        onBuySucceedBtnClickEvent.Invoke();
        UIController::instance()->SetPlayerController(true);
        UIController::instance()->PlayerUnfreezed();
    }
}

bool Goods::CheckLifeLeafCount(int necessaryCount) const {
    // An exact match is enough: 3 leaves buy an item priced at 3.
    return LifeLeafManager::Instance().lifeLeafCount >= necessaryCount;
}

void Goods::SetGoodsName(const std::string& name) {
    Write(displayNameText, name);
}

void Goods::SetGoodsDescription(const std::string& description) {
    Write(descriptionText, description);
}

void Goods::SetGoodsPrice(int leaves) {
    Write(priceText, std::to_string(leaves));
}

void Goods::SetGoodsIcon(const Sprite& icon) {
    if (iconImage) {
        iconImage->sprite = icon;
    }
}

void Goods::PlayerRecover() {
    for (const Ref<PlayerFSM>& drop : LevelManager::Instance().playerFsms) {
        // Asks for the drop's whole maximum, which covers any loss down to zero.
        drop->PlayerGetHeart(drop->parameter.maxHealth);
    }
}

void Goods::PlayerInvincible() {
    for (const Ref<PlayerFSM>& drop : LevelManager::Instance().playerFsms) {
        drop->StartInvincible(effectSeconds);
    }
}

void Goods::ShowCompass() {
    UIController::instance()->ShowCompass(effectSeconds);
}
