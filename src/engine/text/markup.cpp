/*
 * Turns text with tags into glyphs that have a size and an advance. ReadMarkup walks the text
 * once: a tag that OpenTags accepts changes the state for the glyphs after it and leaves no glyph,
 * br becomes a line break, and whatever is no known tag is kept as ordinary characters. MakeGlyph
 * computes the unkerned advance, and kerning is added to the glyph before once its follower is
 * known.
 */
#include "engine/text/markup.h"

#include <array>
#include <charconv>

#include "engine/text/utf8.h"

namespace engine {

namespace {

constexpr float largestSize = 1000;
constexpr size_t longestTag = 16;

/// The tags that are open at a point of the text.
class OpenTags {
public:
    explicit OpenTags(float baseSize) : _sizes{baseSize} {}

    float Size() const { return _sizes[_depth]; }
    bool IsBold() const { return _bold > 0; }

    /// False for what is no tag of ours.
    bool Apply(std::string_view tag) {
        constexpr std::string_view sizeTag = "size=";
        if (tag == "b" || tag == "/b") {
            _bold = std::max(0, _bold + (tag == "b" ? 1 : -1));
        } else if (tag == "/size") {
            _depth -= _depth > 0;
        } else {
            return tag.starts_with(sizeTag) && OpenSize(tag.substr(sizeTag.size()));
        }
        return true;
    }

private:
    bool OpenSize(std::string_view number) {
        const bool isPercentage = number.ends_with('%');
        number.remove_suffix(isPercentage);
        float size = 0;
        const char* end = std::from_chars(number.begin(), number.end(), size).ptr;
        // Rejects leftovers as in "12px", and NaN through the negated test. The base size takes
        // one of the eight places, so seven sizes can nest.
        if (end != number.end() || !(size > 0 && size <= largestSize) || _depth + 1 == _sizes.size()) {
            return false;
        }
        // A percentage counts from the base size, not the enclosing one: with base 20, 50% within
        // size 40 gives 10.
        _sizes[++_depth] = isPercentage ? _sizes[0] * size / 100 : size;
        return true;
    }

    std::array<float, 8> _sizes;
    size_t _depth = 0;
    int _bold = 0;
};

/// What stands between the angle brackets that begin the text; empty where none do.
std::string_view LeadingTag(std::string_view text) {
    const size_t end = text.starts_with('<') ? text.substr(0, longestTag).find('>') : text.npos;
    return end == text.npos ? std::string_view() : text.substr(1, end - 1);
}

}  // namespace

PlacedGlyph MakeGlyph(const Font& font, char32_t character, float size, bool bold) {
    // Bold strokes grow on both sides, so the advance widens by twice the growth.
    const float thickening = bold ? 2 * TextLayout::boldGrowth : 0;
    const float advance = character < ' ' ? 0 : font.Advance(character) + thickening;
    return {character, size, advance * size, bold, {}};
}

void ReadMarkup(std::string_view text, const TextStyle& style, std::vector<PlacedGlyph>& glyphs) {
    glyphs.clear();
    OpenTags tags(style.fontSize);
    for (size_t offset = 0; offset < text.size();) {
        const std::string_view tag = style.richText ? LeadingTag(text.substr(offset)) : std::string_view();
        char32_t character = '\n';
        // An empty tag is refused by Apply, so a plain '<' falls through to be read as a
        // character.
        if (tag == "br" || tags.Apply(tag)) {
            offset += tag.size() + std::string_view("<>").size();
            if (tag != "br") {
                continue;
            }
        } else {
            character = Utf8::Next(text, offset);
        }
        if (!glyphs.empty() && glyphs.back().character > ' ' && character > ' ') {
            glyphs.back().advance += style.font.Kerning(glyphs.back().character, character) * tags.Size();
        }
        glyphs.push_back(MakeGlyph(style.font, character == '\t' ? ' ' : character, tags.Size(),
                                   style.bold || tags.IsBold()));
    }
}

}  // namespace engine
