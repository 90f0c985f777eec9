/*
 * Tests the parsing of the text table, the lookup of texts by key and language, and the game's own
 * texts. TextTable reads CSV and is tested alone with small inputs, where languages are column
 * numbers. Localization works on loaded tables with a current language, which the fixture tests
 * change by name. The last test walks through every text in every language and looks for gaps.
 */
#include "engine/localisation/localization.h"

#include "engine/localisation/text_table.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

using namespace engine;
using testing::HasSubstr;

namespace {
// The languages become columns 0 to 3 in this order, and a row needs a key and four cells.
const std::string header = "Key,Chinese,ChineseTraditional,English,Japanese\n";
using LocalizationTest = EngineTest;
}  // namespace

TEST(TextTableTest, ReadsQuotesBreaksAndTokens) {
    TextTable table;
    // The input starts with a byte order mark, has a written-out \n in one cell and a real CRLF in
    // another, and an empty line between the rows. Both kinds of break must come out as a single
    // \n.
    table.Add("\xEF\xBB\xBF" + header + "a,\"1,\"\"2\"\"\",x\\ny,\"x\r\ny\",\r\n\nb,[[a]] {0} [[c]],[[b]],,",
              "f");
    EXPECT_EQ(table.Text("a", 0), "1,\"2\"");
    EXPECT_EQ(table.Text("a", 1), "x\ny");
    EXPECT_EQ(table.Text("a", 2), "x\ny");
    EXPECT_EQ(table.Text("a", 3), "");
    // Only tokens with a known key are replaced; {0} and the unknown [[c]] stay.
    EXPECT_EQ(table.ReplaceTokens(table.Text("b", 0), 0), "1,\"2\" {0} [[c]]");
    // A text that names itself is left as it is instead of being replaced without end.
    EXPECT_EQ(table.ReplaceTokens(table.Text("b", 1), 1), "[[b]]");
}

TEST(TextTableTest, ErrorsNameTheFileAndTheLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Key,English\n", "f:1: the header"},
        {header + "a,\"1\n\",2,3,4\nb,1,2,3,4,5", "f:4: 6 cells"},
        {header + "a,\"1,2,3,4\n\n", "f:2: a quote"},
        {header + "a,\"1\"x,2,3,4", "f:2: a quoted cell"},
        {header + "a,\xFF,2,3,4", "f:2: the text is not UTF-8"},
        {header + ",1,2,3,4", "f:2: the key"},
        {header + "a,1,2,3,4\na,1,2,3,4\na,1,2,3,5", "f:4: \"a\" has other texts at f:2"}};
    for (const auto& [csv, error] : cases) {
        EXPECT_THAT(ErrorOf([&] { TextTable().Add(csv, "f"); }), HasSubstr(error));
    }
}

TEST_F(LocalizationTest, LookupFollowsTheLanguage) {
    int changes = 0;
    Localization::Changed().AddListener(nullptr, [&] { ++changes; });
    Localization::SetLanguage("Japanese");
    // An unknown language changes nothing: no event is sent and Japanese stays.
    Localization::SetLanguage("Latin");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::Get("Test/Ice"), "氷");
    EXPECT_EQ(Localization::Get("Test/Missing", "fallback"), "fallback");
    EXPECT_THAT(ErrorOf([] { Localization::Reload("text/missing.csv"); }), HasSubstr("missing.csv"));
    // The failed reload has left the old texts in place.
    EXPECT_EQ(Localization::Get("Test/Ice"), "氷");

    // Hong Kong gets traditional characters, Chinese without a region the simplified ones, and a
    // language without a column English.
    EXPECT_EQ(Localization::LanguageOfLocale("zh", "HK"), "ChineseTraditional");
    EXPECT_EQ(Localization::LanguageOfLocale("zh", ""), "Chinese");
    EXPECT_EQ(Localization::LanguageOfLocale("de", "DE"), "English");
}

TEST_F(LocalizationTest, EveryKeyCanBeShownInEveryLanguage) {
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const std::string& key : Localization::Keys()) {
            const std::string text = Localization::Get(key);
            EXPECT_NE(text, "") << key << " lacks " << language;
            EXPECT_THAT(text, testing::Not(HasSubstr("[["))) << key << " has an unknown token";
            for (const char32_t character : Utf8::Decode(text)) {
                // A line break is never drawn and needs no glyph.
                EXPECT_TRUE(character == '\n' || Font().HasGlyph(character))
                    << key << ": the font lacks " << Utf8::Encode({&character, 1});
            }
        }
    }
}
