#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/core/math.h"

/// A running time as minutes, seconds and, in a smaller size, hundredths: "01:15 <size=18>13</size>".
inline std::string TimeText(float seconds, int hundredthsSize = 18) {
    const int hundredths = engine::RoundToInt(seconds * 100);
    return fmt::format("{:02}:{:02} <size={}>{:02}</size>", hundredths / 6000, hundredths / 100 % 60,
                       hundredthsSize, hundredths % 100);
}
