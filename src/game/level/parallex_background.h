#pragma once

#include "game/core/prelude.h"

/// A layer of the distance, which moves by a share of the camera's movement. It follows the camera as
/// that is drawn, so that it stays steady whether physics steps, tweens or fingers move the camera.
class ParallexBackground : public Component {
public:
    bool isMoveSmothingly = false;  ///< Never jumps to catch up with the camera.
    bool hasTexture = true;         ///< It shows a sprite that repeats, and so may jump.
    Vec2 parallaxEffectMultiplier{0};

    static void Describe(Type<ParallexBackground>& type);
    void Start() override;
    void LateUpdate() override;

private:
    Ref<Transform> cameraTransform;
    Vec2 lastCameraPosition{0};
    float textureUnitSizeX = 0;
    float textureUnitSizeY = 0;
};
