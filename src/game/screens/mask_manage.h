#pragma once

#include "engine/animation/tween.h"
#include "game/core/prelude.h"

namespace engine {
class Image;
}

/// Covers and uncovers the screen, by the alpha of its object's image.
class MaskManage : public Component {
public:
    float changeTime = 1;  ///< Seconds of one fade.

    /// The mask that was created last; empty where there is none.
    static Ref<MaskManage> Instance();
    static void Describe(Type<MaskManage>& type);
    void Awake() override;

    /// Covers the screen.
    void FadeIn() { Fade(0, 1, changeTime); }
    void FadeOut() { FadeOutByTime(1); }
    void FadeOutByTime(float mTimeFactor) { Fade(1, 0, changeTime * mTimeFactor); }
    void FadeOutDelay(float delayTime) { Invoke(&MaskManage::FadeOut, delayTime); }
    /// Swaps the two after `changeTime`; with `isPanelChange`, under cover.
    void FadeInAndOut(Ref<SceneObject> g1, Ref<SceneObject> g2, bool isPanelChange);
    /// Switches the first off and the second on.
    void ChangeObject(Ref<SceneObject> g1, Ref<SceneObject> g2);
    float GetFadeTime() const { return changeTime; }

private:
    void Fade(float from, float to, float seconds);

    Color mColor;
    Ref<Image> mImage;
    Tween _fade;
};
