/*
 * Tweens a button between its resting scale and that scale times scaleFactor as the pointer comes
 * and goes. Awake must run before any zoom, since it records the resting scale.
 */
#include "game/widgets/button_zoom.h"

#include "engine/animation/tween.h"
#include "game/widgets/button_click_sound.h"

void ButtonZoom::Describe(Type<ButtonZoom>& type) {
    REFLECT(type, isFade, buttonBox, startScale, scaleFactor, fadeInTime, fadeOutTime, isHaveText, isClick,
            SetClick);
}

void ButtonZoom::Awake() {
    if (transform->ChildCount() > 0) {
        buttonBox = transform->Child(0).object;
    } else {
        // There is no child to show, so ShowCaption must not reach for buttonBox.
        isHaveText = false;
    }
    startScale = transform->LocalScale().x;
}

void ButtonZoom::OnPointerDown(const PointerEvent&) {
    if (!isClick) {
        Zoom(false);
        ButtonClickSound::Play();
    }
}

void ButtonZoom::Zoom(bool isIn) {
    if (!isClick) {
        ShowCaption(isIn);
        // A tween still running would pull the scale toward its old target.
        KillTweens(*transform);
        TweenScale(this, *transform, isIn ? startScale * scaleFactor : startScale,
                   isIn ? fadeInTime : fadeOutTime);
    }
}

void ButtonZoom::ShowCaption(bool shown) {
    if (isHaveText && isFade) {
        buttonBox->SetActive(shown);
    }
}
