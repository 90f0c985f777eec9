#pragma once

#include <iterator>
#include <string>

#include <fmt/core.h>

#include "engine/core/math.h"

/// Writes a running time over `text` as minutes, seconds and, in a smaller size, hundredths:
/// "01:15 <size=18>13</size>". A clock that is shown in every frame keeps its string's memory this way.
inline void WriteTimeText(std::string& text, float seconds, int hundredthsSize = 18) {
    const int hundredths = engine::RoundToInt(seconds * 100);
    text.clear();
    fmt::format_to(std::back_inserter(text), "{:02}:{:02} <size={}>{:02}</size>", hundredths / 6000,
                   hundredths / 100 % 60, hundredthsSize, hundredths % 100);
}

inline std::string TimeText(float seconds, int hundredthsSize = 18) {
    std::string text;
    WriteTimeText(text, seconds, hundredthsSize);
    return text;
}
