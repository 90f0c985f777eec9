#pragma once

#include <string>
#include <string_view>

/// Characters in UTF-8 text. Any bytes are safe: one that begins no valid sequence is one `replacement`.
namespace engine::Utf8 {

inline constexpr char32_t replacement = 0xFFFD;

/// The character at byte `offset`, which must lie inside the text, and is moved past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
bool IsValid(std::string_view text);
/// The number of characters.
size_t Length(std::string_view text);
/// The first `count` characters, or all that there are.
std::string_view Prefix(std::string_view text, size_t count);

}  // namespace engine::Utf8
