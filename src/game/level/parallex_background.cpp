/*
 * Shifts a background layer by a share of each camera step, and lets a repeating sprite jump once
 * the camera is a full period away. Start takes that period from the sprite and zeroes
 * lastCameraPosition, so the first LateUpdate applies the camera's whole offset from the origin.
 */
#include "game/level/parallex_background.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

void ParallexBackground::Describe(Type<ParallexBackground>& type) {
    REFLECT(type, isMoveSmothingly, hasTexture, parallaxEffectMultiplier, textureUnitSizeX, textureUnitSizeY);
}

void ParallexBackground::Start() {
    cameraTransform = Ref(Camera::Main())->transform;
    // A layer is placed as it should look from the origin, wherever the camera begins.
    lastCameraPosition = Vec2(0);
    if (hasTexture) {
        const Sprite& sprite = Ref(GetComponent<SpriteRenderer>())->GetSprite();
        textureUnitSizeX = sprite.PixelSize().x + sprite.Size().x / 2;
        textureUnitSizeY = sprite.Size().y;
    }
}

void ParallexBackground::LateUpdate() {
    const Vec2 camera = cameraTransform->DrawMatrix().origin;
    // A camera that goes from 10 to 14 with a multiplier of 0.5 moves the layer by 2.
    transform->Translate((camera - std::exchange(lastCameraPosition, camera)) * parallaxEffectMultiplier);
    // Start measures no period for a layer without a texture, and fmod by 0 is not a number.
    if (!hasTexture || isMoveSmothingly) {
        return;
    }
    const Vec2 period(textureUnitSizeX, textureUnitSizeY);
    for (const int axis : {0, 1}) {
        Vec2 position = transform->Position();
        if (const float gap = camera[axis] - position[axis]; std::abs(gap) >= period[axis]) {
            position[axis] = camera[axis] + std::fmod(gap, period[axis]);
            transform->SetPosition(Vec3(position, 0));
        }
    }
}
