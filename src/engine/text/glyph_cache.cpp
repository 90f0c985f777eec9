/*
 * Turns glyph coverage into white sprites and keeps each under its font, character, pixel size and
 * stroke growth, so that repeated drawing need not rasterize again.
 */
#include "engine/text/glyph_cache.h"

#include "engine/render/bitmap.h"
#include "engine/text/glyph_image.h"

namespace engine {

namespace {

constexpr size_t mostGlyphs = 16384;
constexpr float growthStep = 0.125f;
constexpr int mostGrowthSteps = 255;
constexpr int margin = 1;

GlyphCache::Glyph ToGlyph(const GlyphImage& image) {
    if (image.coverage.empty()) {
        return {};
    }
    // Every pixel is white and only alpha varies. The transparent border is added to the rect as
    // well, so the ink stays in place.
    Bitmap pixels(image.size + 2 * margin, {255, 255, 255, 0});
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            pixels.At(x + margin, y + margin).a = image.coverage[y * image.size.x + x];
        }
    }
    return {Sprite(std::move(pixels)), Rect{image.offset, image.offset + image.size}.Grown(margin)};
}

}  // namespace

const GlyphCache::Glyph& GlyphCache::Get(const Font& font, char32_t character, int pixelSize, float growth) {
    // Rounding lets close widths share a picture: 0.3 is 2.4 steps, so 2, and is drawn as 0.25.
    const int steps = std::clamp(RoundToInt(growth / growthStep), 0, mostGrowthSteps);
    const uint64_t key = uint64_t{character} << 32 | font.Index() << 24 | pixelSize << 8 | steps;
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }
    if (_glyphs.size() == mostGlyphs) {
        _glyphs.clear();
    }
    return _glyphs[key] = ToGlyph(font.Rasterize(character, pixelSize).Grown(steps * growthStep));
}

}  // namespace engine
