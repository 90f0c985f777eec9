#pragma once

#include "game/core/prelude.h"

namespace engine {
class ClipMask;
class Text;
}  // namespace engine

enum class MarqueeType { PingPong, Restart };
REFLECT_ENUM(MarqueeType, PingPong, Restart)

/// Centres a text in its parent's box, and scrolls it there when it is too wide.
class TmpMarqueeEffect : public Component {
public:
    Ref<Text> _tmpText;  ///< Its own, unless one is set.
    MarqueeType marqueeType = MarqueeType::Restart;
    float moveSpeed = 20;
    float targetOffset = 20;  ///< How far inside the box the text's ends come.

    static void Describe(Type<TmpMarqueeEffect>& type);
    void Awake() override;
    void LateUpdate() override;

private:
    /// The next place of the text's left edge, which travels between these two.
    float Scrolled(float x, float start, float end);

    Ref<ClipMask> _rectMask2D;
    bool _right = false;
    bool _isScrolling = false;
};
