#pragma once

#include "engine/render/sprite_renderer.h"

/// Shows the first face while a device holds charge, and the second otherwise. A missing one is skipped.
inline void ShowFace(const engine::Ref<engine::SpriteRenderer>& renderer,
                     const std::vector<engine::Sprite>& faces, bool charged) {
    const size_t index = charged ? 0 : 1;
    if (renderer && index < faces.size() && faces[index]) {
        renderer->SetSprite(faces[index]);
    }
}
