/*
 * Moves a UI element along a vertical sine wave around the position recorded in Awake.
 */
#pragma once

#include "engine/ui/rect_transform.h"
#include "game/core/prelude.h"

/// Bobs up and down about its place.
class FloatingUI : public UIComponent {
public:
    float amplitude = 10;
    float speed = 1;  ///< Half periods a second.

    static void Describe(Type<FloatingUI>& type) { REFLECT(type, oriPos, amplitude, speed); }
    void Awake() override { oriPos = GetRectTransform().AnchoredPosition(); }
    void LateUpdate() override {
        // At speed 1 a full bob takes two seconds: highest at 0.5, lowest at 1.5.
        const auto wave = static_cast<float>(std::sin(Time::StepNow() * Radians(180) * speed));
        GetRectTransform().SetAnchoredPosition(oriPos + Vec2(0, amplitude * wave));
    }

private:
    Vec2 oriPos{0};
};
