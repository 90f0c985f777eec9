#pragma once

#include "engine/animation/tween.h"
#include "game/core/prelude.h"

namespace engine {
class SpriteRenderer;
}

/// Dims and brightens a picture for ever, out of step with its neighbours.
class StarBlink : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;  ///< Its own, unless set.
    float blinkInterval = 1;

    static void Describe(Type<StarBlink>& type);
    void Start() override;

    void Blink();
    void CompleteSequence() { starBlinkSequence.Complete(); }

private:
    Tween starBlinkSequence;
};
