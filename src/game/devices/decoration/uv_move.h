#pragma once

#include "game/core/prelude.h"

namespace engine {
class SpriteRenderer;
}

/// Scrolls the picture on its object.
class UVMove : public Component {
public:
    float speedX = 1;  ///< In pictures a second.
    float speedY = 1;

    static void Describe(Type<UVMove>& type);
    void Start() override;
    void LateUpdate() override;

private:
    Ref<SpriteRenderer> _renderer;
    float moveTimeX = 0;
    float moveTimeY = 0;
};
