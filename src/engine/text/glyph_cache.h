#pragma once

#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/text/font.h"

namespace engine {

/// The glyphs that have been drawn, each at its size in pixels: `Service<GlyphCache>()`.
class GlyphCache {
public:
    static constexpr int largestPixelSize = 256;

    struct Glyph {
        Sprite sprite;  ///< White; empty where there is no ink.
        Rect rect;      ///< In pixels from the pen.
    };

    /// `growth` thickens the strokes, by pixels on each side. The result is good until the next call.
    const Glyph& Get(const Font& font, char32_t character, int pixelSize, float growth);

private:
    std::unordered_map<uint64_t, Glyph> _glyphs;
};

}  // namespace engine
