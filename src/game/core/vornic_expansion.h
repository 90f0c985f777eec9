#pragma once

#include "engine/text/font.h"
#include "game/core/prelude.h"

namespace engine {
class Bitmap;
class Spline;
class Text;
class Tween;
}  // namespace engine

namespace Expansion {

/// The translation lookup of every screen, and a few helpers for fonts, pictures, tweens and splines.
class VornicExpansion {
public:
    /// The key's text in the current language, or the fallback where the table has none.
    static std::string GetTranslationText(std::string_view name, std::string_view fallback = {},
                                          bool replaceTokens = true);
    /// Gives the text the font of that name, if there is one, and returns the font that it then has.
    static Font SetTranslationSDFFont(Text& element, std::string_view fontName);
    /// The text with "*" for each character that the font cannot draw.
    static std::string GetAvailableString(std::string_view text, const Font& font);

    static bool IsTweenPlaying(const Tween& tween);
    static Bitmap CustomResize(const Bitmap& picture, int width, int height);

    /// Inserts a point, pushed away first where it lies closer than the distance to the point before it or to
    /// point 0.
    static void SafeSequentialInsertPointIntoSpline(Spline& spline, int index, Vec3 position,
                                                    float minimalSafeDistanceBetweenPoints);
    /// Sets a point, with its index for its depth.
    static void SafeSequentialSetPoint(Spline& spline, int index, Vec2 position);
};

}  // namespace Expansion

using Expansion::VornicExpansion;
