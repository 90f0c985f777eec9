/*
 * Raises a mask in Awake, so that it is up before Start begins the fade, and switches it off one
 * second after that.
 */
#pragma once

#include "game/screens/mask_manage.h"

/// Fades the ending scene in from black.
class EndingGameControl : public Component {
public:
    Ref<SceneObject> maskCanvas;

    static void Describe(Type<EndingGameControl>& type) { REFLECT(type, maskCanvas, HideMask); }
    void Awake() override { maskCanvas->SetActive(true); }
    void Start() override {
        MaskManage::Instance()->FadeOut();
        Invoke(&EndingGameControl::HideMask, 1);
    }

    void HideMask() { maskCanvas->SetActive(false); }
};
