#pragma once

#include <box2d/box2d.h>

#include "engine/core/math.h"

/// Between the engine's types and Box2D's.
namespace engine {

inline b2Vec2 ToNative(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromNative(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace engine
