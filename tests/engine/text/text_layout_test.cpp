/*
 * Checks how UTF-8 is decoded, how text is broken, scaled, cut and aligned in a box, and how
 * single glyphs are rasterised. The fixture's constructor sets one style, tests adjust it, and
 * Arrange() lays text out with it. That helper returns only the text of the lines; sizes,
 * positions and scale are read afterwards from the shared layout object, so they describe the
 * latest call.
 */
#include "engine/text/text_layout.h"

#include "engine/text/glyph_image.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

/// In the fixed-width font, at a size where a letter is 6 wide and an ideograph 10.
class TextLayoutTest : public EngineTest {
protected:
    TextLayoutTest() {
        style.font = *Font::Find("Mono");
        style.fontSize = 10;
        style.overflow = TextOverflow::Spill;
    }

    Lines Arrange(std::string_view text, Vec2 box = {0, 0}) {
        layout.Arrange(text, style, box);
        Lines lines;
        for (int line = 0; line < layout.LineCount(); ++line) {
            lines.push_back(layout.LineText(line));
        }
        return lines;
    }

    TextStyle style;
    TextLayout layout;
};

}  // namespace

TEST(Utf8Test, EachBadByteIsOneReplacement) {
    const std::string good = "aé水😀";
    EXPECT_EQ(Utf8::Decode(good), U"aé水😀");
    EXPECT_EQ(Utf8::Encode(U"aé水😀"), good);
    // Prefix counts characters, not bytes: these three characters take six bytes.
    EXPECT_EQ(Utf8::Prefix(good, 3), "aé水");
    // Replacement goes by byte, not by sequence: a bad run of three bytes gives three
    // replacements, and the "a" after it survives.
    for (const std::string bad :
         {"\x80", "\xE6\xB0", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(Utf8::IsValid(bad));
        EXPECT_EQ(Utf8::Decode(bad + "a"), std::u32string(bad.size(), Utf8::replacement) + U"a");
        EXPECT_EQ(Utf8::Length(bad), bad.size());
    }
}

TEST_F(TextLayoutTest, LinesBreakBetweenWordsAndIdeographs) {
    // At a width of 45, "ice or" takes 36 and "ice or a" would take 48, so the break comes before
    // "a". Four ideographs take 40 and a fifth does not fit, yet 途 moves down with "。」" because
    // closing marks may not start a line.
    const std::pair<std::string, Lines> cases[] = {
        {"ice or a gas", {"ice or", "a gas"}},
        {"a condensation", {"a", "condens", "ation"}},
        {"ice-cold", {"ice-", "cold"}},
        {"a\n\nb<br>c", {"a", "", "b", "c"}},
        {"水的旅途没有", {"水的旅途", "没有"}},
        {"水的旅途。」没", {"水的旅", "途。」没"}},
        {"あいうチェック", {"あいう", "チェック"}},
        {"ぼくが3人いる", {"ぼくが", "3人いる"}},
        // A word of katakana stays whole, and keeps the kana before it out, unless it is too long.
        {"壊れるブロック", {"壊れる", "ブロック"}},
        {"通電スイッチ", {"通電", "スイッチ"}},
        {"プライバシー", {"プライバ", "シー"}},
        // A last word is not left alone where the word before fits.
        {"ice and gas", {"ice", "and gas"}},
        {"ice and gasses", {"ice and", "gasses"}},
        {"one-way bed", {"one-way", "bed"}},
        {"ice an gas !", {"ice an", "gas !"}},
        {"   ice and", {"   ice", "and"}},
        {"ice and gas\nice and gas", {"ice", "and gas", "ice", "and gas"}},
        {"水的旅「途」", {"水的", "旅「途」"}},
        {"水的旅water", {"水的", "旅water"}}};
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Arrange(text, {45, 0}), lines);
    }
}

TEST_F(TextLayoutTest, OnlyOurTagsAreTags) {
    // A percentage is taken of the style's own size, not of the enclosing tag's: d is 50% of 10,
    // so 5, although it sits inside size 20.
    EXPECT_EQ(Arrange("a<b>b<size=20>c<size=50%>d</size>e</size></b>f"), Lines{"abcdef"});
    std::vector<std::pair<float, bool>> looks;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        looks.emplace_back(glyph.size, glyph.bold);
    }
    EXPECT_EQ(looks, (decltype(looks){{10, 0}, {10, 1}, {20, 1}, {5, 1}, {20, 1}, {10, 0}}));

    for (const char* literal : {"<i>a</i>", "<size=x>", "<size=-3>", "<size=nan>", "<size=>", "<>", "1 <b"}) {
        EXPECT_EQ(Arrange(literal), Lines{literal});
    }
    style.richText = false;
    EXPECT_EQ(Arrange("<b>a<br>"), Lines{"<b>a<br>"});
}

TEST_F(TextLayoutTest, TextShrinksToItsBoxAndIsCutOnlyAsALastResort) {
    style.overflow = TextOverflow::Shrink;
    Arrange("water drop");
    EXPECT_EQ(Arrange("water drop", layout.Size()), Lines{"water drop"});
    EXPECT_EQ(layout.Scale(), 1);

    // Ten letters need 60, so the word is scaled to about 0.75 rather than broken, although the
    // height has room for more lines.
    EXPECT_EQ(Arrange("evaporates", {45, 100}), Lines{"evaporates"});
    EXPECT_NEAR(layout.Size().x, 44.5, 0.6);
    EXPECT_EQ(Arrange("水的旅途没有终点", {32, 20}), (Lines{"水的旅途", "没有终点"}));
    EXPECT_THAT(Arrange(std::string(500, 'a'), {45, 10}).back(), testing::EndsWith("…"));

    style.overflow = TextOverflow::Ellipsis;
    for (const bool wrap : {true, false}) {
        style.wrap = wrap;
        EXPECT_EQ(Arrange("水的旅途没有终点", {45, 12}), Lines{"水的旅…"});
    }
}

TEST_F(TextLayoutTest, EachLineIsAlignedInTheBox) {
    style.alignment = Alignment::TopRight;
    style.lineSpacing = 2;
    Arrange("水 \n水滴", {100, 100});
    // The trailing space does not count for the alignment: the glyph is 10 wide and starts at 90,
    // not at 84.
    EXPECT_THAT(layout.Glyphs()[0].pen, IsNear(Vec2(90, 90), 0.5));
    // The space and the newline hold entries 1 and 2, so entry 3 is the first glyph of the second
    // line, which starts at 100 - 20.
    EXPECT_THAT(layout.Glyphs()[3].pen, IsNear(Vec2(80, 65), 0.5));
}

TEST_F(TextLayoutTest, GlyphsStandOnTheBaseline) {
    const Font font;
    EXPECT_TRUE(font.HasGlyph(U'淵'));
    EXPECT_FALSE(font.HasGlyph(U'😀'));
    EXPECT_EQ(font.Rasterize('H', 40).offset.y, 0);
    EXPECT_NEAR(font.Rasterize('H', 80).size.y, 57, 1);
    EXPECT_LT(font.Rasterize('j', 80).offset.x, 0);
    EXPECT_LT(font.Rasterize('j', 80).offset.y, -10);
    EXPECT_TRUE(font.Rasterize(' ', 40).coverage.empty());
}
