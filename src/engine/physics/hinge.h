#pragma once

#include <memory>

#include "engine/physics/body.h"

namespace engine {

class Pivot;

/// Pins the Body on its object at one point, about which it may turn. The pin is set where that point is when
/// the hinge is switched on; one in the world moves with the object's parent.
class Hinge final : public Component {
public:
    Vec2 anchor{0};           ///< In the object's own space.
    Ref<Body> connectedBody;  ///< Empty: the world.
    bool useLimits = false;
    /// Bounds for the body's world angle less the connected body's, counter-clockwise. Whole turns do not
    /// count.
    float lowerAngle = 0;
    float upperAngle = 0;

    Hinge();
    ~Hinge() override;
    static void Describe(Type<Hinge>& type);
    void OnEnable() override;
    void OnDisable() override;

    void SetLimits(float lower, float upper);

private:
    std::unique_ptr<Pivot> _pivot;  ///< Only while it runs.
};

}  // namespace engine
