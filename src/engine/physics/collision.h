#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A contact between two solid colliders, as one of them sees it. Good only during the call that it is given
/// to.
struct Collision {
    Collider& collider;     ///< The other one.
    Collider& ownCollider;  ///< The one on the receiving side.
    SceneObject& object;    ///< The other collider's.
    Vec2 point;
    Vec2 normal;            ///< Points away from the other collider: up, for something that stands on it.
    Vec2 relativeVelocity;  ///< The other's less one's own, from before the impact; spin does not count.
};

}  // namespace engine
