/*
 * Celebrates a purchase with the skin's picture, a bounce and a sound. Activating the panel starts
 * the bounce and LateUpdate turns the light; ShowCongratulation then supplies the picture and
 * plays the clip.
 */
#include "game/shop/skin_congratulation_panel.h"

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "game/core/audio_control.h"

void SkinCongratulationPanel::Describe(Type<SkinCongratulationPanel>& type) {
    REFLECT(type, skinImage, lightImageTransform, speed, _catchTransform, awardClip, ShowCongratulation);
}

void SkinCongratulationPanel::OnEnable() {
    constexpr float startScale = 0.2f;
    constexpr float bounceTime = 0.5f;
    // A tween still running would fight the new one over the scale.
    KillTweens(*_catchTransform);
    _catchTransform->SetLocalScale(startScale);
    TweenScale(this, *_catchTransform, 1, bounceTime).SetEase(Ease::InBounce);
}

void SkinCongratulationPanel::LateUpdate() {
    if (lightImageTransform) {
        lightImageTransform->Rotate(speed);
    }
}

void SkinCongratulationPanel::OnDisable() {
    if (_catchTransform) {
        KillTweens(*_catchTransform);
        // Closing in mid-bounce would otherwise leave the body at a partial size.
        _catchTransform->SetLocalScale(1);
    }
}

void SkinCongratulationPanel::ShowCongratulation(const Sprite& sprite) {
    if (skinImage) {
        skinImage->sprite = sprite;
    }
    AudioControl::Instance().AudioEventPlay(awardClip, false, 1);
}
