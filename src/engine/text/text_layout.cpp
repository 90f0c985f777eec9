#include "engine/text/text_layout.h"

#include "engine/text/line_breaking.h"
#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// Fractions of the font size. The baseline puts capitals and ideographs in the middle of their line.
constexpr float lineHeight = 1.25f;
constexpr float baseline = 0.98f;

constexpr float smallestScale = 0.35f;
constexpr int shrinkSteps = 7;
/// Lets a box of exactly the preferred size hold its text despite rounding.
constexpr float slack = 1.0005f;

}  // namespace

void TextLayout::Arrange(std::string_view text, const TextStyle& style, Vec2 box) {
    if (box == _box && style == _style && text == _text && !_lines.empty()) {
        return;
    }
    _text = text;
    _style = style;
    _box = box;
    ReadMarkup(text, style, _glyphs);
    if (!BreakLines(1) && style.overflow != TextOverflow::Spill) {
        if (style.overflow == TextOverflow::Shrink) {
            Shrink();
        }
        Cut();
    }
    Place();
}

Rect TextLayout::Bounds() const {
    const Vec2 corner = (_box - _size) * FractionOf(_style.alignment);
    return {corner, corner + _size};
}

std::string TextLayout::LineText(int line) const {
    std::string text;
    for (size_t index = _lines.at(line).begin; index < _lines[line].end; ++index) {
        Utf8::Append(text, _glyphs[index].character);
    }
    return text.erase(text.find_last_not_of(" \n") + 1);
}

// Until `Place`, lengths are those of the unshrunk text, and it is the box that is scaled.
Vec2 TextLayout::Limit() const {
    return Vec2(_box.x > 0 ? _box.x : infinity, _box.y > 0 ? _box.y : infinity) * slack / _scale;
}

bool TextLayout::BreakLines(float scale) {
    _scale = scale;
    _lines.clear();
    const float room = Limit().x;
    bool fits = true;
    size_t begin = 0;
    size_t gap = 0;
    float width = 0;
    bool wrapped = false;  ///< Whether the line before `begin` was wrapped between two words.
    const auto endParagraph = [&](size_t end) {
        if (const size_t start = wrapped ? WidowStart(begin, end, room) : begin; start != begin) {
            const size_t first = _lines.back().begin;
            _lines.pop_back();
            AddLine(first, start);
            begin = start;
        }
        AddLine(begin, end);
        wrapped = false;
    };
    for (size_t index = 0; index < _glyphs.size();) {
        const PlacedGlyph& glyph = _glyphs[index];
        if (index > begin && IsBreak(index)) {
            gap = index;
        }
        width += glyph.advance;
        const bool overflows = width > room && !IsBlank(glyph.character);
        const bool wraps = overflows && _style.wrap && index > begin;
        fits = fits && (!overflows || (wraps && gap > begin));
        if (wraps) {
            const size_t end = gap > begin ? gap : index;
            AddLine(begin, end);
            wrapped = gap > begin;
            begin = index = end;
            width = 0;
        } else if (glyph.character == '\n') {
            endParagraph(index + 1);
            begin = ++index;
            width = 0;
        } else {
            ++index;
        }
    }
    endParagraph(_glyphs.size());
    return fits && FitsHeight(_lines.back());
}

bool TextLayout::IsBreak(size_t index) const {
    return CanBreakBetween(_glyphs[index - 1].character, _glyphs[index].character);
}

// A word alone on a paragraph's last line looks left behind, so it takes the word before it along, where the
// two fit. For ideographs a word is a character, with the marks that may not begin a line; a word of katakana
// is a whole word, which stands well enough alone, and a kana pulled in front of it would only split another.
// The part of a word after its hyphen is no word of its own: "one-" would be left behind in its place.
size_t TextLayout::WidowStart(size_t begin, size_t end, float room) const {
    for (size_t index = begin + 1; index < end; ++index) {
        if (IsBreak(index)) {
            return begin;
        }
    }
    if (begin + 1 < end && IsKatakana(_glyphs[begin].character)) {
        return begin;
    }
    const size_t first = _lines.back().begin;
    for (size_t start = begin; start-- > first + 1;) {
        if (IsBreak(start)) {
            // The line before must keep something to show, and the new one must fit.
            const bool fits = InkWidth(first, start) > 0 && InkWidth(start, end) <= room;
            return fits && !IsHyphen(_glyphs[start - 1].character) ? start : begin;
        }
    }
    return begin;
}

float TextLayout::InkWidth(size_t begin, size_t end) const {
    float width = 0;
    float inked = 0;
    for (const PlacedGlyph& glyph : std::span(_glyphs).subspan(begin, end - begin)) {
        width += glyph.advance;
        inked = IsBlank(glyph.character) ? inked : width;
    }
    return inked;
}

void TextLayout::AddLine(size_t begin, size_t end) {
    Line line{begin, end, InkWidth(begin, end), begin == end ? _style.fontSize : 0, 0};
    for (const PlacedGlyph& glyph : std::span(_glyphs).subspan(begin, end - begin)) {
        line.size = std::max(line.size, glyph.size);
    }
    if (!_lines.empty()) {
        line.top = _lines.back().top + _lines.back().size * lineHeight * _style.lineSpacing;
    }
    _lines.push_back(line);
}

// The space above and below the letters need not fit.
bool TextLayout::FitsHeight(const Line& line) const {
    return line.top + line.size <= Limit().y;
}

void TextLayout::Shrink() {
    float fitting = smallestScale;
    float tooLarge = 1;
    for (int step = 0; step < shrinkSteps; ++step) {
        const float scale = (fitting + tooLarge) / 2;
        (BreakLines(scale) ? fitting : tooLarge) = scale;
    }
    BreakLines(fitting);
}

void TextLayout::Cut() {
    const float room = Limit().x;
    size_t last = 0;
    while (last + 1 < _lines.size() && _lines[last].width <= room && FitsHeight(_lines[last + 1])) {
        ++last;
    }
    const Line line = _lines[last];
    if (last + 1 == _lines.size() && line.width <= room) {
        return;
    }
    const PlacedGlyph ellipsis = MakeGlyph(_style.font, U'…', line.size, _style.bold);
    size_t end = line.begin;
    float width = ellipsis.advance;
    for (size_t index = line.begin; index < line.end && (width += _glyphs[index].advance) <= room; ++index) {
        end = IsBlank(_glyphs[index].character) ? end : index + 1;
    }
    _glyphs.resize(end);
    _glyphs.push_back(ellipsis);
    _lines.resize(last);
    AddLine(line.begin, _glyphs.size());
}

void TextLayout::Place() {
    const Vec2 fraction = FractionOf(_style.alignment);
    _size = {0, (_lines.back().top + _lines.back().size * lineHeight) * _scale};
    const float top = Bounds().max.y;
    for (const Line& line : _lines) {
        _size.x = std::max(_size.x, line.width * _scale);
        Vec2 pen{(_box.x - line.width * _scale) * fraction.x,
                 top - (line.top + line.size * baseline) * _scale};
        for (PlacedGlyph& glyph : std::span(_glyphs).subspan(line.begin, line.end - line.begin)) {
            glyph.size *= _scale;
            glyph.advance *= _scale;
            glyph.pen = pen;
            pen.x += glyph.advance;
        }
    }
}

}  // namespace engine
