#pragma once

#include "engine/render/sprite.h"
#include "game/core/prelude.h"

/// Swaps tiles of the tile map on its object when an event calls for it.
class ChangeTilemap : public Component {
public:
    std::vector<Sprite> oriTileBase;
    std::vector<Sprite> replaceTileBase;  ///< One for each of those.

    static void Describe(Type<ChangeTilemap>& type);

    void ChangeTileBase();
};
