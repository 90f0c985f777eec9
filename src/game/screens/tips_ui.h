#pragma once

#include "engine/animation/tween.h"
#include "game/core/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

/// A text that shows for a few seconds, and then fades.
class TipsUI : public Component {
public:
    std::string tipsStr;
    float showTime = 5;
    Ref<Text> tipsText;
    Ref<CanvasGroup> canvasGroup;

    static void Describe(Type<TipsUI>& type);
    void Awake() override;
    void Show(const std::string& tips, float showDuration);
    void SetTip(const std::string& tips);

private:
    Tween _alphaTween;
};
