#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "game/core/prelude.h"

namespace engine {
class Image;
}

/// Presents a skin that has just been bought, before a turning light.
class SkinCongratulationPanel : public Component {
public:
    Ref<Image> skinImage;
    Ref<Transform> lightImageTransform;
    float speed = 1;                 ///< Degrees a frame.
    Ref<Transform> _catchTransform;  ///< The body, which bounces in.
    AudioClip awardClip;

    static void Describe(Type<SkinCongratulationPanel>& type);
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    void ShowCongratulation(const Sprite& sprite);
};
