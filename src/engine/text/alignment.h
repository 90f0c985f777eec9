#pragma once

#include "engine/core/math.h"
#include "engine/reflection/describe.h"

namespace engine {

/// Where something lies in a box that is larger than it.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
REFLECT_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight)

/// 0..1 from the bottom left.
inline Vec2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.f;
}

}  // namespace engine
