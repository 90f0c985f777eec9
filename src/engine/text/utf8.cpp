/*
 * Reads and writes UTF-8 one character at a time. The readers step through Next, which consumes at
 * least one byte, so their loops end on any input, and the writers go through Append. Both use the
 * same length table and character test, which lets IsValid compare a text with its own round trip.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace engine::Utf8 {

namespace {

/// The first character that needs a sequence of two, three and four bytes.
constexpr std::array<char32_t, 3> firstOfLength{0x80, 0x800, 0x10000};
constexpr int bitsPerTail = 6;

// The gap from 0xD800 to 0xDFFF holds the surrogates of UTF-16, which UTF-8 may not carry.
bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

char32_t Next(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading ones give the sequence's length: 0xE2 is 11100010, so three bytes, two of them
    // tails.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    const size_t tails = length - 1;
    // A single leading one marks a stray tail byte. `offset` is already past the lead, so each
    // failure costs one byte and the next call resumes right after it.
    if (tails == 0 || tails > firstOfLength.size() || offset + tails > text.size()) {
        return replacement;
    }
    char32_t code = lead & (0x7F >> length);
    for (const char tail : text.substr(offset, tails)) {
        if ((tail & 0xC0) != 0x80) {
            return replacement;
        }
        code = code << bitsPerTail | (tail & 0x3F);
    }
    // Refuses characters written longer than necessary: 0xC0 0x80 would give 0, which is below
    // 0x80.
    if (code < firstOfLength[tails - 1] || !IsCharacter(code)) {
        return replacement;
    }
    offset += tails;
    return code;
}

void Append(std::string& text, char32_t character) {
    const char32_t code = IsCharacter(character) ? character : replacement;
    int tails = 0;
    for (const char32_t first : firstOfLength) {
        tails += code >= first;
    }
    // With two tails, 0xFF80 >> 2 is 0x3FE0, and the cast keeps 0xE0, the mark of a three-byte
    // lead.
    const unsigned lead = tails == 0 ? 0 : 0xFF80u >> tails;
    text += static_cast<char>(lead | code >> bitsPerTail * tails);
    while (tails-- > 0) {
        text += static_cast<char>(0x80 | (code >> bitsPerTail * tails & 0x3F));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();) {
        characters += Next(text, offset);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

bool IsValid(std::string_view text) {
    // A bad byte comes back as the three bytes of `replacement`, so the texts differ; a
    // `replacement` that was properly encoded in the text still passes.
    return Encode(Decode(text)) == text;
}

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) {
        Next(text, offset);
    }
    return count;
}

std::string_view Prefix(std::string_view text, size_t count) {
    size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) {
        Next(text, offset);
    }
    return text.substr(0, offset);
}

}  // namespace engine::Utf8
