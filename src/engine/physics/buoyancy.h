#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fills the trigger box on its object with a liquid, in which dynamic bodies that are less dense float. Like
/// their weight, the lift grows with their gravity scale.
class Buoyancy final : public Component {
public:
    float density = 1;
    float drag = 1;  ///< Added to a body's own, by the share of it that is under the surface.
    float angularDrag = 1;

    static void Describe(Type<Buoyancy>& type);
    void OnTriggerStay(Collider& other) override;
};

}  // namespace engine
