/*
 * Offers two text helpers that start from reflected methods. One decodes a text into characters
 * and gathers those for which the font has no glyph; the other cuts a string into lines and quotes
 * each one. Both log their findings as they go.
 */
#include "game/devtools/text_tools.h"

#include "engine/input/text_input.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace {

constexpr std::string_view blanks = " \t\n\v\f\r";

bool IsBlank(char32_t character) {
    // The range test must come before the cast, which would cut U+4E20 down to 0x20 and take it
    // for a space.
    return character == U'\u3000' || character == U'\u00A0' ||
           (character <= ' ' && blanks.find(static_cast<char>(character)) != blanks.npos);
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(blanks);
    // Once a first character is found, the last one exists too: " ab " gives first 1, last 2 and
    // so a length of 2. A text of nothing but blanks gives an empty view.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

}  // namespace

void CheckFontMissChar::Describe(Type<CheckFontMissChar>& type) {
    REFLECT(type, FontUniCode);
}

void CheckFontMissChar::FontUniCode() const {
    const Text* text = GetComponent<Text>();
    if (!text) {
        return;
    }
    std::u32string missing;
    std::string codes;
    for (const char32_t character : Utf8::Decode(text->text)) {
        // The characters found so far double as the list of those already reported, so a repeated
        // one is skipped.
        if (!text->font.HasGlyph(character) && !IsBlank(character) &&
            missing.find(character) == missing.npos) {
            missing += character;
            const std::string code = fmt::format("{:04X}", static_cast<uint32_t>(character));
            Log::Info("{}_missing: {}:{}", missing.size(), Utf8::Encode({&character, 1}), code);
            codes += "$" + code + ",";
        }
    }
    Log::Info("{}", missing.size());
    // This runs even if nothing is missing, and the clipboard then receives an empty text.
    TextInput::SetClipboard(codes);
}

void textChanger::Describe(Type<textChanger>& type) {
    REFLECT(type, oriString, changedString, changeText);
}

void textChanger::changeText() {
    changedString.clear();
    for (size_t start = 0; start < oriString.size();) {
        // A failed search gives the largest size_t, which the minimum turns into the end of the
        // text, so a last line without a carriage return still counts. A line feed after a return
        // begins the next line, and is trimmed there.
        const size_t end = std::min(oriString.find('\r', start), oriString.size());
        if (const std::string_view line = Trimmed(std::string_view(oriString).substr(start, end - start));
            !line.empty()) {
            // The backslash and n are written out as two characters: the line ab becomes "ab\n" +
            // and then a real line break.
            const std::string piece = fmt::format("\"{}\\n\" +\n", line);
            changedString += piece;
            Log::Error("{}", piece);
        }
        start = end + 1;
    }
}
