/*
 * Static helpers that parse colours, draw random directions, and flatten, average or assign
 * vectors. The types hold no state of their own.
 */
#pragma once

#include <numeric>

#include "engine/core/random.h"
#include "game/core/prelude.h"

namespace util {

struct ColorUtil {
    /// "RRGGBB" or "RRGGBBAA", with or without "#". Throws DataError.
    static Color hexToColor(std::string_view color) { return FromValue<Color>(color); }
    static Color ExcludeAlpha(Color color) { return color.WithAlpha(1); }
};

struct RandomUtil {
    /// A direction in the level plane, y = 0.
    static Vec3 NormalizedOnPlane() {
        // Drawn in a statement of its own because the evaluation order of call arguments is
        // unspecified: two draws inside the Vec3 call could land on x and z in either order.
        const float x = Random().Unit() - 0.5f;
        return Normalized(Vec3(x, 0, Random().Unit() - 0.5f));
    }
};

}  // namespace util

namespace sarnel::scripts::util {

struct MathfUtil {
    static int GetPositivityIndicator(float num) { return static_cast<int>(Sign(num)); }
    static int RoundToInt(float num) { return engine::RoundToInt(num); }
};

struct VectorUtil {
    static Vec3 ExcludeY(Vec3 v) { return {v.x, 0, v.z}; }
    static Vec2 GetTopViewV2(Vec3 v) { return {v.x, v.z}; }
    static Vec2 GetNormalizedVector(float rad) { return {std::cos(rad), std::sin(rad)}; }
    static void AssignPositionExcludeY(Transform& t, Vec3 v) { AssignPosition(t, v, {1, 0, 1}); }

    /// An axis whose weight is 0 stays as it is.
    static void AssignPosition(Transform& t, Vec3 v, Vec3 weight) {
        Vec3 position = t.Position();
        for (int axis = 0; axis < Vec3::length(); ++axis) {
            // The weight is a factor, not just a mask: v (4, 5, 6) with weight (1, 0, 0.5) moves
            // (0, 2, 0) to (4, 2, 3).
            position[axis] = weight[axis] == 0 ? position[axis] : v[axis] * weight[axis];
        }
        t.SetPosition(position);
    }

    static Vec3 Average(const std::vector<Vec3>& vectors) {
        // The list must hold at least one vector, since its size is the divisor.
        return std::accumulate(vectors.begin(), vectors.end(), Vec3(0)) / static_cast<float>(vectors.size());
    }
};

}  // namespace sarnel::scripts::util
