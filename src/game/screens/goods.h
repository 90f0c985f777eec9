#pragma once

#include "engine/render/sprite.h"
#include "game/core/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// One item of a level's leaf shop. Buying it resumes the game.
class Goods : public Component {
public:
    std::string displayName;  ///< This and the description are translated where they are keys.
    int price = 0;
    Sprite iconSprite;
    std::string descriptionStr;
    Event<> onBuySucceedBtnClickEvent;  ///< Without a listener nothing is sold.
    Event<> onBuyFailBtnClickEvent;
    Ref<Text> displayNameText;
    Ref<Text> descriptionText;
    Ref<Text> priceText;
    Ref<Image> iconImage;
    Ref<Button> buyBtn;

    static void Describe(Type<Goods>& type);
    void OnEnable() override;

    bool CheckLifeLeafCount(int necessaryCount) const;
    void SetGoodsName(const std::string& name);
    void SetGoodsDescription(const std::string& description);
    void SetGoodsPrice(int leaves);
    void SetGoodsIcon(const Sprite& icon);

    void PlayerRecover();
    void PlayerInvincible();
    void ShowCompass();

private:
    void Buy();
};
