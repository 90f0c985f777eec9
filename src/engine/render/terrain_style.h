#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace engine {

/// How ground looks; a data asset under terrain/. Lengths are in world units.
struct TerrainStyle {
    Sprite fill;                          ///< Repeats both ways.
    Color deepTint{0.66f, 0.68f, 0.75f};  ///< What the fill is multiplied by, far below the surface.
    float depth = 5;                      ///< Where that tint is reached.
    Color outline = Color::Black();
    float outlineWidth = 0.08f;
    Color mossTop;
    Color mossMain;
    Color mossUnder;
    float mossThickness = 0.56f;  ///< Zero leaves the ground bare.
    float steepestMoss = 66;      ///< In degrees from level.
    std::vector<Sprite> plants;   ///< Scattered along the moss; list one twice to make it commoner.
    float plantSpacing = 3;       ///< On average.

    static void Describe(Type<TerrainStyle>& type);
};

}  // namespace engine
