/*
 * Static helpers that keep no state of their own. Most of them pass straight through to the
 * engine's localisation, bitmap and tween calls, while the font and spline helpers add a small
 * rule of their own on top.
 */
#include "game/core/vornic_expansion.h"

#include "engine/animation/tween.h"
#include "engine/geometry/spline.h"
#include "engine/localisation/localization.h"
#include "engine/render/bitmap.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"

std::string VornicExpansion::GetTranslationText(std::string_view name, std::string_view fallback,
                                                bool replaceTokens) {
    return Localization::Get(name, fallback, replaceTokens);
}

Font VornicExpansion::SetTranslationSDFFont(Text& element, std::string_view fontName) {
    // A name that matches no font leaves the element with the one it already has.
    element.font = Localization::FindFont(fontName).value_or(element.font);
    return element.font;
}

std::string VornicExpansion::GetAvailableString(std::string_view text, const Font& font) {
    std::string available;
    for (const char32_t character : Utf8::Decode(text)) {
        // Works by decoded character, so a missing glyph of several bytes becomes a single star.
        Utf8::Append(available, font.HasGlyph(character) ? character : U'*');
    }
    return available;
}

bool VornicExpansion::IsTweenPlaying(const Tween& tween) {
    return tween.IsPlaying();
}

Bitmap VornicExpansion::CustomResize(const Bitmap& picture, int width, int height) {
    return picture.Resized({width, height});
}

void VornicExpansion::SafeSequentialInsertPointIntoSpline(Spline& spline, int index, Vec3 position,
                                                          float minimalSafeDistanceBetweenPoints) {
    if (index > 0) {
        const Vec3 fromPrevious = position - spline.GetPosition(index - 1);
        const Vec3 fromFirst = position - spline.GetPosition(0);
        if (std::min(Length(fromPrevious), Length(fromFirst)) < minimalSafeDistanceBetweenPoints) {
            // Moves along the middle of the two directions away from the previous and the first
            // point. For index 1 both are point 0: with that at the origin, (0.1, 0, 0) and a
            // distance of 1 give (1.1, 0, 0).
            position += Normalized(Normalized(fromPrevious) + Normalized(fromFirst)) *
                        minimalSafeDistanceBetweenPoints;
        }
    }
    spline.InsertPointAt(index, position);
}

void VornicExpansion::SafeSequentialSetPoint(Spline& spline, int index, Vec2 position) {
    spline.SetPosition(index, Vec3(position, index));
}
