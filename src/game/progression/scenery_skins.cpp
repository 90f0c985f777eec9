/*
 * Turns one chosen picture into the scenery that belongs with it: a terrain style, or a picture
 * for each backdrop layer.
 */
#include "game/progression/scenery_skins.h"

#include "engine/render/backdrop.h"
#include "engine/render/spline_renderer.h"

void TerrainSkin::Describe(Type<TerrainSkin>& type) {
    REFLECT(type, styles, SetFill);
}

void TerrainSkin::SetFill(const Sprite& fill) {
    const Ref<SplineRenderer> ground = GetComponent<SplineRenderer>();
    // Set whether or not a style matches; without a match the old style stays.
    ground->fill = fill;
    for (const Asset<TerrainStyle>& style : styles) {
        if (style->fill == fill) {
            ground->style = style;
        }
    }
}

void BackdropSkin::Describe(Type<BackdropSkin>& type) {
    REFLECT(type, layers, looks, SetSky);
}

void BackdropSkin::SetSky(const Sprite& sky) {
    for (const std::vector<Sprite>& look : looks) {
        // The sky is a look's key, so a look needs at least as many pictures as there are layers,
        // or `at` throws.
        if (look.at(0) == sky) {
            for (size_t index = 0; index < layers.size(); ++index) {
                layers[index]->sprite = look.at(index);
            }
        }
    }
}
