#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

/// What a setting may be. One range serves the panel's field and the repair of a stranger's record.
struct NumberRange {
    float least;
    float most;
    int decimals = 4;

    /// The nearest allowed number; ties round to even.
    float Fit(double number) const {
        const double scale = std::pow(10.0, decimals);
        return static_cast<float>(std::nearbyint(std::clamp<double>(number, least, most) * scale) / scale) +
               0.f;
    }

    void Repair(float& number) const { number = Fit(number); }
    void Repair(int& number) const { number = static_cast<int>(Fit(number)); }
    void Repair(engine::Vec2& vector) const { vector = {Fit(vector.x), Fit(vector.y)}; }
    void Repair(engine::Vec3& vector) const { vector = {Fit(vector.x), Fit(vector.y), Fit(vector.z)}; }
};

/// The ranges that several kinds of unit share.
namespace Ranges {
constexpr NumberRange offset{-500, 500};
constexpr NumberRange angle{-3600, 3600};
constexpr NumberRange speed{0, 50};
constexpr NumberRange seconds{0, 3600};
}  // namespace Ranges
