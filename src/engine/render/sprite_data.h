#pragma once

#include <string>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/sprite.h"

namespace engine {

/// What the copies of a Sprite share. Its source is an SVG document, a bitmap or a texture.
struct SpriteData {
    /// The picture at one size.
    struct Raster {
        float scale;
        Placement placement;
        int64_t lastUsed;
    };

    std::string name;
    Vec2 pixelSize{0};
    Vec2 pivot{0.5f};
    float pixelsPerUnit = Sprite::defaultPixelsPerUnit;
    Border border;

    std::string svg;
    size_t endOfRoot = 0;  ///< Where the root tag's attributes end.
    Bitmap pixels;         ///< For an SVG, only once its opacity has been asked for.
    Texture texture;
    std::vector<Raster> rasters;

    /// Draws the SVG so that it fills exactly this many pixels.
    Bitmap Rasterize(Vec2Int size) const;
};

}  // namespace engine
