/*
 * Thickens a glyph by spreading each edge pixel into a disc on a larger image, where the strongest
 * contribution to a pixel wins.
 */
#include "engine/text/glyph_image.h"

namespace engine {

GlyphImage GlyphImage::Grown(float radius) const {
    if (radius <= 0 || coverage.empty()) {
        return *this;
    }
    constexpr float full = 255;
    const int reach = static_cast<int>(std::ceil(radius));
    // Room for the spread on all sides: radius 1.5 gives reach 2, so each dimension grows by 4 and
    // the corner moves by -2.
    GlyphImage grown{size + 2 * reach, offset - reach, {}};
    grown.coverage.resize(grown.size.x * grown.size.y);

    const auto at = [this](int x, int y) {
        return x < 0 || y < 0 || x >= size.x || y >= size.y ? 0 : coverage[y * size.x + x];
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (at(x, y) == 0) {
                continue;
            }
            // Only the edge needs to spread. A partly covered pixel reaches that much less far.
            const bool isInside = std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == full;
            const int spread = isInside ? 0 : reach;
            const float extent = radius + at(x, y) / full;
            const float strength = std::min(full, at(x, y) * (1 + 2 * radius));
            for (int dy = -spread; dy <= spread; ++dy) {
                for (int dx = -spread; dx <= spread; ++dx) {
                    uint8_t& pixel = grown.coverage[(y + reach + dy) * grown.size.x + x + reach + dx];
                    // With radius 1 a full pixel has extent 2, so it fills a neighbour at distance
                    // 1, gives a diagonal one about 0.59 and ends at distance 2.
                    const float share = Clamp01(extent - Length(Vec2(dx, dy)));
                    pixel = std::max(pixel, static_cast<uint8_t>(std::min(strength, share * full)));
                }
            }
        }
    }
    return grown;
}

}  // namespace engine
