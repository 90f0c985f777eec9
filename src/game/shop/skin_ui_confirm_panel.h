#pragma once

#include "engine/render/sprite.h"
#include "game/core/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class SkinCongratulationPanel;

/// Asks whether to buy a skin, or offers an advert for leaves to a player who cannot pay.
class SkinUIConfirmPanel : public Component {
public:
    Ref<Image> skinImage;
    Ref<Button> confirmBtn;
    Ref<Text> titleText;
    Ref<Text> confirmText;
    Ref<Text> tipText;
    Ref<Button> AdButtom;
    Ref<SkinCongratulationPanel> skinCongratulationPanel;

    static void Describe(Type<SkinUIConfirmPanel>& type);
    void OnEnable() override;
    void OnDisable() override;

    void ShowTitle(const std::string& title);
    void ShowSkinImage(const Sprite& sprite);
    void ShowInfo(const std::string& info);
    /// Shows the confirm button, or else the advert button and the tip.
    void ActiveBtnInteract(bool isActive);
    void ShowTip(bool isActive);
};
