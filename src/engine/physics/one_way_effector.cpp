/*
 * Decides from a surface normal whether a platform holds.
 */
#include "engine/physics/one_way_effector.h"

#include "engine/reflection/reflect.h"
#include "engine/scene/transform.h"

namespace engine {

void OneWayEffector::Describe(Type<OneWayEffector>& type) {
    REFLECT(type, surfaceArc);
}

bool OneWayEffector::Holds(Vec2 normal) const {
    // The arc is split evenly about up: 140 allows 70 degrees to either side.
    return std::abs(SignedAngle(transform->Up(), normal)) <= surfaceArc / 2;
}

}  // namespace engine
