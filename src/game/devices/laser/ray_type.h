#pragma once

#include "engine/core/color.h"
#include "engine/reflection/describe.h"

/// A beam's colour. Red hurts. The faint warning beams bend like the others, but trigger nothing.
enum class RayType { None, Red, Green, PreRed, PreGreen };
REFLECT_ENUM(RayType, None, Red, Green, PreRed, PreGreen)

/// Red or Green, also for their warning beams; otherwise None.
constexpr RayType RealType(RayType type) {
    if (type == RayType::PreRed) {
        return RayType::Red;
    }
    return type == RayType::PreGreen ? RayType::Green : type;
}

constexpr bool IsReal(RayType type) {
    return type == RayType::Red || type == RayType::Green;
}

/// White for None.
constexpr engine::Color ColorOf(RayType type) {
    if (type == RayType::None) {
        return engine::Color::White();
    }
    return RealType(type) == RayType::Red ? engine::Color::Red() : engine::Color::Green();
}
