#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/text/alignment.h"
#include "engine/text/font.h"

namespace engine {

/// What becomes of a text that is too large for its box.
enum class TextOverflow {
    Shrink,    ///< It is made smaller; only when that is not enough, it is cut as well.
    Ellipsis,  ///< It is cut, and ends in "…".
    Spill,     ///< It reaches beyond the box.
};
REFLECT_ENUM(TextOverflow, Shrink, Ellipsis, Spill)

/// Everything that decides where a text's glyphs go.
struct TextStyle {
    Font font;
    float fontSize = 32;
    bool bold = false;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    float lineSpacing = 1;  ///< A factor.
    bool richText = true;   ///< Whether <b>, <size=24>, <size=80%> and <br> are tags. Others never are.
    TextOverflow overflow = TextOverflow::Shrink;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    float size = 0;
    float advance = 0;
    bool bold = false;
    Vec2 pen{0};  ///< On the baseline, from the bottom left of the box.
};

/// A text broken into lines and placed in a box. It keeps its result and its memory, so asking again is free,
/// and another text of about the same length allocates nothing.
class TextLayout {
public:
    /// How far bold strokes grow on each side, as a fraction of the size.
    static constexpr float boldGrowth = 0.018f;

    /// A side of the box that is zero or less sets no limit.
    void Arrange(std::string_view text, const TextStyle& style, Vec2 box);

    /// One for each character that is shown, spaces and line breaks included.
    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
    Vec2 Size() const { return _size; }
    /// Around the lines, from the bottom left of the box.
    Rect Bounds() const;
    /// What shrinking has multiplied the sizes by.
    float Scale() const { return _scale; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    std::string LineText(int line) const;

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;  ///< Without trailing spaces.
        float size = 0;   ///< Of its largest glyph.
        float top = 0;    ///< Down from the top of the first line.
    };

    /// At that scale; false where the text does not fit, or a word had to be split.
    bool BreakLines(float scale);
    void AddLine(size_t begin, size_t end);
    /// Up to the last glyph that is not blank.
    float InkWidth(size_t begin, size_t end) const;
    /// Whether a line may begin at that glyph, after the one before it.
    bool IsBreak(size_t index) const;
    /// Where a paragraph's last line, from `begin` to `end`, had better begin.
    size_t WidowStart(size_t begin, size_t end, float room) const;
    bool FitsHeight(const Line& line) const;
    void Shrink();
    void Cut();
    void Place();
    Vec2 Limit() const;

    std::string _text;
    TextStyle _style;
    Vec2 _box{-1};
    std::vector<PlacedGlyph> _glyphs;
    std::vector<Line> _lines;
    Vec2 _size{0};
    float _scale = 1;
};

}  // namespace engine
