/*
 * Registers the component types of the physics module in one call.
 */
#include "engine/components.h"

#include "engine/physics/buoyancy.h"
#include "engine/physics/colliders.h"
#include "engine/physics/hinge.h"
#include "engine/physics/one_way_effector.h"
#include "engine/physics/sprite_shatter.h"
#include "engine/scene/component_type.h"

namespace engine {

void RegisterPhysicsComponents() {
    // Collider is listed besides its shapes, since their Describe methods name it as their base.
    Register<Body, Collider, BoxCollider, CircleCollider, CapsuleCollider, PolygonCollider, EdgeCollider,
             SplineCollider, Hinge, OneWayEffector, Buoyancy, SpriteShatter>();
}

}  // namespace engine
