#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Makes the colliders on its object solid only for what lands on them from the object's up side. Whatever
/// comes from another side passes all the way through, without contact calls.
class OneWayEffector final : public Component {
public:
    float surfaceArc = 140;  ///< The degrees around the up axis in which a surface holds.

    static void Describe(Type<OneWayEffector>& type);

    /// `normal` points out of the platform.
    bool Holds(Vec2 normal) const;
};

}  // namespace engine
