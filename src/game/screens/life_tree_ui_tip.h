#pragma once

#include "engine/animation/tween.h"
#include "game/core/prelude.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

/// A message about the life tree, which slides down from above the screen and back.
class LifeTreeUITip : public Component {
public:
    Ref<Text> tipTextComponent;

    static void Describe(Type<LifeTreeUITip>& type);
    void Awake() override;
    /// Without `show` it only slides back.
    void ShowLifeTreeUI(bool show, const std::string& tipStr, float showTime);

private:
    Tween SlideTo(float y);

    Ref<RectTransform> catchRectTransform;
    Tween _moveTween;
};
