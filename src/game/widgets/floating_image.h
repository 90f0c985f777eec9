#pragma once

#include "engine/ui/rect_transform.h"
#include "game/core/prelude.h"

/// Wanders about its place, by smooth noise.
class FloatingImage : public Component {
public:
    Ref<RectTransform> imageRect;  ///< Its own, unless one is set.
    float speed = 5;
    float amplitude = 50;

    static void Describe(Type<FloatingImage>& type);
    void Start() override;
    void Update() override;

private:
    Vec2 initialPosition{0};
    float noiseOffsetX = 0;
    float noiseOffsetY = 0;
};
