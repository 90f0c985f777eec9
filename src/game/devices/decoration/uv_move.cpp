/*
 * Adds speed times frame time to a running offset and gives it to the renderer found at the start;
 * without a renderer the offset stands still.
 */
#include "game/devices/decoration/uv_move.h"

#include "engine/render/sprite_renderer.h"

void UVMove::Describe(Type<UVMove>& type) {
    REFLECT(type, speedX, speedY, moveTimeX, moveTimeY);
}

void UVMove::Start() {
    _renderer = GetComponent<SpriteRenderer>();
}

void UVMove::LateUpdate() {
    if (_renderer) {
        moveTimeX += Time::Delta() * speedX;
        moveTimeY += Time::Delta() * speedY;
        _renderer->textureOffset = {moveTimeX, moveTimeY};
    }
}
