#pragma once

namespace engine {

/// A space, a line break or a control character: it has no ink, and may hang past the end of a line.
constexpr bool IsBlank(char32_t character) {
    return character <= ' ' || character == U'\u3000';
}

/// A hyphen or a dash, after which a line may end within a word.
constexpr bool IsHyphen(char32_t character) {
    return character == '-' || character == U'—';
}

/// A letter of katakana, which spell out a word borrowed from another language, such as スイッチ: such a
/// word reads badly when it is split. The middle dot, which stands between two of them, is none.
bool IsKatakana(char32_t character);

/// Whether a line may end between two characters: after spaces and hyphens, and beside any Chinese or
/// Japanese character, but never inside a word of katakana, before closing punctuation or after opening
/// punctuation. A word longer than its line is dealt with as any other such word.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
