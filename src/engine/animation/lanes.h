#pragma once

#include <array>
#include <concepts>
#include <cstring>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// The types whose values can be blended.
template <class T>
concept Blendable =
    std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

/// Any such value as up to four numbers; those that it lacks are 0.
using Lanes = std::array<float, 4>;

template <Blendable T>
Lanes ToLanes(const T& value) {
    Lanes lanes{};
    std::memcpy(lanes.data(), &value, sizeof value);
    return lanes;
}

template <Blendable T>
T FromLanes(const Lanes& lanes) {
    T value;
    std::memcpy(static_cast<void*>(&value), lanes.data(), sizeof value);
    return value;
}

/// `share` may lie outside 0..1.
inline Lanes Mix(const Lanes& from, const Lanes& to, float share) {
    Lanes mixed;
    std::ranges::transform(from, to, mixed.begin(),
                           [share](float a, float b) { return std::lerp(a, b, share); });
    return mixed;
}

}  // namespace engine
