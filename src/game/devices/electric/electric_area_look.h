#pragma once

#include "game/core/prelude.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

class ElectricArea;

/// Fills a field's box with a veil and with arrows that drift its way, however the box is sized or turned.
class ElectricAreaLook : public Component {
public:
    Ref<ElectricArea> area;
    Ref<BoxCollider> box;
    Ref<SpriteRenderer> veil;
    Ref<SpriteRenderer> arrows;  ///< Tiled, and drawn pointing up.
    float driftSpeed = 0.6f;     ///< Tiles a second.

    static void Describe(Type<ElectricAreaLook>& type);
    void LateUpdate() override;
};
