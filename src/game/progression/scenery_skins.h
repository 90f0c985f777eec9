#pragma once

#include "engine/reflection/asset.h"
#include "engine/render/terrain_style.h"
#include "game/core/prelude.h"

namespace engine {
class Backdrop;
}

/// A terrain skin is only a fill; this gives its object the style, with moss and plants, that goes with it.
class TerrainSkin : public Component {
public:
    std::vector<Asset<TerrainStyle>> styles;

    static void Describe(Type<TerrainSkin>& type);
    void SetFill(const Sprite& fill);
};

/// A background skin is only a sky; this puts the distance that goes with it on the other layers.
class BackdropSkin : public Component {
public:
    std::vector<Ref<Backdrop>> layers;       ///< The sky first.
    std::vector<std::vector<Sprite>> looks;  ///< Each has a picture, or null, for every layer.

    static void Describe(Type<BackdropSkin>& type);
    void SetSky(const Sprite& sky);
};
