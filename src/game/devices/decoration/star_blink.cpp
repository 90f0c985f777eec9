#include "game/devices/decoration/star_blink.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float longestDelay = 3;
constexpr float dimAlpha = 0.2f;
constexpr float fadeSeconds = 0.5f;

/// Apart from the game's stream, so that adding a star to a level does not change its play.
struct StarRandom : RandomStream {};

}  // namespace

void StarBlink::Describe(Type<StarBlink>& type) {
    REFLECT(type, spriteRenderer, blinkInterval, Blink, CompleteSequence);
}

void StarBlink::Start() {
    if (!spriteRenderer) {
        spriteRenderer = GetComponent<SpriteRenderer>();
    }
    spriteRenderer->SetAlpha(1);
    Invoke(&StarBlink::Blink, Service<StarRandom>().Range(0, longestDelay));
}

void StarBlink::Blink() {
    CompleteSequence();
    starBlinkSequence = Sequence(this)
                            .Append(TweenFade(this, *spriteRenderer, dimAlpha, fadeSeconds))
                            .AppendInterval(blinkInterval)
                            .SetLoops(Tween::endless, Loop::Yoyo);
}
