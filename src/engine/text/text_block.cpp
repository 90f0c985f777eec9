/*
 * Draws a block of text as sprites in layers: shadow, outline, then the letters on top. Paint
 * arranges the text in its box, skips it when it lies outside the visible area, and hands each
 * layer to PaintLayer, which reads the glyphs from that same layout. The arranging must therefore
 * come first.
 */
#include "engine/text/text_block.h"

#include "engine/core/service.h"
#include "engine/render/draw_list.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/line_breaking.h"

namespace engine {

namespace {

/// Above this size a slight scaling does not show, so that growing text need not fill the atlas.
constexpr float largestExactSize = 48;
constexpr int coarseStep = 8;

int RasterSize(float pixels) {
    const float wanted = std::clamp(pixels, 1.f, float{GlyphCache::largestPixelSize});
    // Large sizes go in steps of 8: 50 is 6.25 steps, so 6, and is rasterized at 48.
    return wanted <= largestExactSize ? RoundToInt(wanted) : RoundToInt(wanted / coarseStep) * coarseStep;
}

bool IsUpright(const Affine& map) {
    return map.x.y == 0 && map.y.x == 0 && Approximately(map.x.x, map.y.y);
}

}  // namespace

const TextLayout& TextBlock::ArrangedIn(Vec2 box) const {
    _layout.Arrange(text, *this, box);
    return _layout;
}

void TextBlock::Paint(DrawList& list, const Rect& box, Color color, bool snapped) const {
    if (text.empty() || color.a <= 0 || !(list.PixelScale() > 0)) {
        return;
    }
    const Rect bounds = ArrangedIn(box.Size()).Bounds().Grown(fontSize);
    if (!list.VisibleArea().Overlaps({box.min + bounds.min, box.min + bounds.max})) {
        return;
    }
    snapped = snapped && IsUpright(list.transform);
    const Color fade = Color::White().WithAlpha(color.a);
    if (shadowOffset != Vec2(0)) {
        PaintLayer(list, box.min + shadowOffset, shadowColor * fade, outlineWidth, snapped);
    }
    if (outlineWidth > 0) {
        // Squared, or the outline would show through the fading letters.
        PaintLayer(list, box.min, outlineColor * fade * fade, outlineWidth, snapped);
    }
    PaintLayer(list, box.min, color, 0, snapped);
}

void TextBlock::PaintLayer(DrawList& list, Vec2 origin, Color color, float growth, bool snapped) const {
    GlyphCache& cache = Service<GlyphCache>();
    const float scale = list.PixelScale();
    if (snapped) {
        const Vec2 onScreen = list.transform.Point(origin);
        // Moves the origin by the rounding error on screen, turned back into local units: 10.3 on
        // screen is drawn at 10.
        origin += (glm::round(onScreen) - onScreen) / list.transform.x.x;
    }
    SpriteStyle style;
    style.color = color;
    const std::span<const PlacedGlyph> glyphs = _layout.Glyphs();
    const size_t shown = visibleCharacters < 0 ? glyphs.size() : visibleCharacters;
    for (const PlacedGlyph& glyph : glyphs.first(std::min(shown, glyphs.size()))) {
        if (IsBlank(glyph.character) || !(glyph.size > 0)) {
            continue;
        }
        const int rasterSize = RasterSize(glyph.size * scale);
        const bool isExact = snapped && glyph.size * scale <= largestExactSize;
        // An exact glyph maps one raster pixel to one screen pixel; any other is stretched, as
        // size 50 from a raster of 48 by about 1.04.
        const float pixel = isExact ? 1 / scale : glyph.size / rasterSize;
        const float thickening = glyph.bold ? TextLayout::boldGrowth * glyph.size : 0;
        // Growth is wanted in raster pixels, hence the division. The outline is shrunk with the
        // text here; the bold part already is, since the layout has scaled glyph.size.
        const GlyphCache::Glyph& picture =
            cache.Get(font, glyph.character, rasterSize, (thickening + growth * _layout.Scale()) / pixel);
        // Makes room on the left for the bold growth, which MakeGlyph counted into the advance for
        // both sides.
        Vec2 pen = glyph.pen + Vec2(thickening, 0);
        pen = origin + (isExact ? glm::round(pen * scale) / scale : pen);
        list.AddSprite(picture.sprite, {pen + picture.rect.min * pixel, pen + picture.rect.max * pixel},
                       style);
    }
}

}  // namespace engine
