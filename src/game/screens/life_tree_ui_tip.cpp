/*
 * Slides a message panel to a y of -150, holds it there and slides it back to 0, as one tween
 * sequence that replaces the one before.
 */
#include "game/screens/life_tree_ui_tip.h"

#include "engine/ui/text.h"

void LifeTreeUITip::Describe(Type<LifeTreeUITip>& type) {
    REFLECT(type, tipTextComponent, catchRectTransform, ShowLifeTreeUI);
}

void LifeTreeUITip::Awake() {
    catchRectTransform = GetComponent<RectTransform>();
}

void LifeTreeUITip::ShowLifeTreeUI(bool show, const std::string& tipStr, float showTime) {
    constexpr float shownY = -150;
    if (tipTextComponent) {
        tipTextComponent->text = tipStr;
    }
    _moveTween.Kill();
    const Sequence move(this);
    if (show) {
        move.Append(SlideTo(shownY)).AppendInterval(showTime);
    }
    // The slide back is appended in either case. A shown tip takes 0.5 s out, `showTime` held and
    // 0.5 s back; without `show` it goes straight to 0.
    _moveTween = move.Append(SlideTo(0));
}

Tween LifeTreeUITip::SlideTo(float y) {
    constexpr float slideTime = 0.5f;
    return TweenProperty(this, *catchRectTransform, &RectTransform::AnchoredPosition,
                         &RectTransform::SetAnchoredPosition,
                         Vec2(catchRectTransform->AnchoredPosition().x, y), slideTime)
        .SetEase(Ease::Linear);
}
