/*
 * Shows a text at full alpha, holds it and then fades it out over half a second.
 */
#include "game/screens/tips_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

void TipsUI::Describe(Type<TipsUI>& type) {
    REFLECT(type, tipsStr, showTime, tipsText, canvasGroup, Show, SetTip);
}

void TipsUI::Awake() {
    canvasGroup->alpha = 0;
}

void TipsUI::Show(const std::string& tips, float showDuration) {
    constexpr float fadeTime = 0.5f;
    tipsStr = tips;
    showTime = showDuration;
    SetTip(tips);
    // A fade still running would go on lowering the new text's alpha.
    _alphaTween.Kill();
    canvasGroup->alpha = 1;
    // Unscaled time lets the tip fade even while game time is stopped.
    _alphaTween =
        TweenProperty(this, *canvasGroup, &CanvasGroup::alpha, 0, fadeTime).SetDelay(showTime).Unscaled();
}

void TipsUI::SetTip(const std::string& tips) {
    if (tipsText) {
        tipsText->text = tips;
    }
}
