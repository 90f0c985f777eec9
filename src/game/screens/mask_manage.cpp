/*
 * Fades an image between clear and opaque, and swaps two scene objects once it is opaque.
 * FadeInAndOut starts the first fade, and both the swap and the fade back come `changeTime` later.
 */
#include "game/screens/mask_manage.h"

#include "engine/ui/image.h"

namespace {

struct LastMask {
    Ref<MaskManage> instance;
};

}  // namespace

Ref<MaskManage> MaskManage::Instance() {
    return Service<LastMask>().instance;
}

void MaskManage::Describe(Type<MaskManage>& type) {
    REFLECT(type, changeTime, mColor, mImage, FadeIn, FadeOut, FadeOutByTime, FadeOutDelay, FadeInAndOut,
            ChangeObject, GetFadeTime);
}

void MaskManage::Awake() {
    Service<LastMask>().instance = this;
    mImage = GetComponent<Image>();
    mColor = mImage->color;
}

void MaskManage::Fade(float from, float to, float seconds) {
    // Two live fades would both write the alpha, so the old one ends first. The colour then
    // restarts from the one Awake stored, with only its alpha replaced.
    _fade.Kill();
    mImage->color = mColor;
    mImage->color.a = from;
    _fade = TweenFade(this, *mImage, to, seconds);
}

void MaskManage::FadeInAndOut(Ref<SceneObject> g1, Ref<SceneObject> g2, bool isPanelChange) {
    if (isPanelChange) {
        FadeIn();
        FadeOutDelay(changeTime);
    }
    DelayedCall(this, changeTime, [this, g1, g2] { ChangeObject(g1, g2); });
}

void MaskManage::ChangeObject(Ref<SceneObject> g1, Ref<SceneObject> g2) {
    if (g1) {
        g1->SetActive(false);
    }
    if (g2) {
        g2->SetActive(true);
    }
}
