/*
 * Decodes UTF-8 strictly and checks names on the decoded characters, so that limits count
 * characters rather than bytes. CheckName treats text that Decode rejects like any other bad name.
 */
#include "server/text.h"

#include <algorithm>
#include <array>
#include <bit>

#include "server/refusal.h"

namespace server {
namespace {

constexpr std::size_t maxNameLength = 25;

// Covers line breaks and tabs, which is what keeps a name to one line.
bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F);
}

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\u00A0' || character == U'\u3000';
}

bool IsScalarValue(char32_t character) {
    return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
}

}  // namespace

std::optional<std::u32string> Decode(std::string_view text) {
    // The least value that needs each length. A smaller one is an overlong form, such as C0 80 for
    // zero; the 1 rules out a plain zero byte.
    constexpr std::array<char32_t, 4> leastForLength{1, 0x80, 0x800, 0x10000};
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading ones of the first byte give the length: none for a single byte, two to four
        // for longer forms. Exactly one marks a continuation byte, which cannot come first.
        const int ones = std::countl_one(lead);
        const std::size_t length = std::max(ones, 1);
        if (ones == 1 || length > leastForLength.size() || length > text.size()) {
            return std::nullopt;
        }
        // Keeps the payload bits. For C3 A9 that is 3, and the loop makes it 3 << 6 | 0x29 = 0xE9,
        // "é".
        char32_t character = lead & (0x7F >> ones);
        for (unsigned char byte : text.substr(1, length - 1)) {
            if (std::countl_one(byte) != 1) {
                return std::nullopt;
            }
            character = character << 6 | (byte & 0x3F);
        }
        if (character < leastForLength[length - 1] || !IsScalarValue(character)) {
            return std::nullopt;
        }
        characters += character;
        text.remove_prefix(length);
    }
    return characters;
}

void CheckName(std::string_view name) {
    // An empty name is refused by all_of, which is true for an empty range.
    const auto characters = Decode(name);
    if (!characters || characters->size() > maxNameLength || std::ranges::all_of(*characters, IsBlank) ||
        std::ranges::any_of(*characters, IsControl)) {
        throw Refusal(reason::badName,
                      "A name is one line of 1 to " + std::to_string(maxNameLength) + " characters.");
    }
}

}  // namespace server
