#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphImage {
    Vec2Int size{0};
    Vec2Int offset{0};  ///< From the pen to the bottom left corner.
    std::vector<uint8_t> coverage;

    /// The same shape, thicker by `radius` pixels on every side.
    GlyphImage Grown(float radius) const;
};

}  // namespace engine
