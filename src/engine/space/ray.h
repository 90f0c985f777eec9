#pragma once

#include "engine/scene/layer.h"
#include "engine/space/rotation.h"

namespace engine {

class Camera;

/// A ray through space, to which each collider is a flat plate at its object's depth, tilted as that is.
struct Ray {
    struct Hit {
        Collider* collider = nullptr;
        Vec3 point{0};

        explicit operator bool() const { return collider != nullptr; }
    };

    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    /// From a camera, straight ahead, through a screen point.
    static Ray Through(const Camera& camera, Vec2 screen);

    /// The nearest hit. It looks at every collider of the scene, and so is not for the game's own rules.
    Hit Cast(LayerMask layers, float distance = infinity) const;
};

}  // namespace engine
