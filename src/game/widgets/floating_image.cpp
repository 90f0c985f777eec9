/*
 * Moves an image around its starting position by two tracks of Perlin noise. Start records that
 * place and draws the offsets; Update then computes each position afresh from the clock, so no
 * drift builds up.
 */
#include "game/widgets/floating_image.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/random.h"

namespace {

constexpr float largestOffset = 100;

struct DecorationRandom : RandomStream {};

}  // namespace

void FloatingImage::Describe(Type<FloatingImage>& type) {
    REFLECT(type, imageRect, speed, amplitude, initialPosition, noiseOffsetX, noiseOffsetY);
}

void FloatingImage::Start() {
    if (!imageRect) {
        imageRect = &RectTransform::Of(*object);
    }
    initialPosition = imageRect->AnchoredPosition();
    noiseOffsetX = Service<DecorationRandom>().Range(0, largestOffset);
    noiseOffsetY = Service<DecorationRandom>().Range(0, largestOffset);
}

void FloatingImage::Update() {
    const float along = static_cast<float>(Time::Now()) * speed;
    // Separate offsets and the rows 0 and 1 keep x and y from moving in step.
    const Vec2 noise{glm::perlin(Vec2(along + noiseOffsetX, 0)), glm::perlin(Vec2(along + noiseOffsetY, 1))};
    imageRect->SetAnchoredPosition(initialPosition + noise * amplitude);
}
