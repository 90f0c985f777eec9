#pragma once

namespace engine {

/// A space, a line break or a control character: it has no ink, and may hang past the end of a line.
constexpr bool IsBlank(char32_t character) {
    return character <= ' ' || character == U'\u3000';
}

/// Whether a line may end between two characters: after spaces and hyphens, and beside any Chinese or
/// Japanese character, but never before closing punctuation or after opening punctuation.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
