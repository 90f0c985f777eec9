#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The characters of UTF-8 text; nothing when it is malformed or holds a zero, which no database can keep.
std::optional<std::u32string> Decode(std::string_view text);

/// Refuses a map's or player's name unless it is one line of 1 to 25 characters, not all blank.
void CheckName(std::string_view name);

}  // namespace server
