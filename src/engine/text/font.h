#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflection/describe.h"

namespace engine {

struct GlyphImage;

/// Names a typeface of config/fonts.json; data writes that name. The default is the first, which covers all
/// of the game's languages. Needs no renderer. Lengths are fractions of the font's size.
class Font {
public:
    static std::optional<Font> Find(std::string_view name);

    const std::string& Name() const;
    int Index() const { return _index; }
    bool operator==(const Font&) const = default;

    bool HasGlyph(char32_t character) const;
    float Advance(char32_t character) const;
    /// What to add to the advance of `left` where `right` follows.
    float Kerning(char32_t left, char32_t right) const;
    GlyphImage Rasterize(char32_t character, int pixelSize) const;

    void Read(const Value& value, Reader& reader);
    Value Write() const;

private:
    int _index = 0;
};

}  // namespace engine
