/*
 * Keeps a Pivot for as long as the hinge is enabled.
 */
#include "engine/physics/hinge.h"

#include "engine/physics/simulation/pivot.h"
#include "engine/reflection/reflect.h"

namespace engine {

// Defaulted here, where Pivot is complete; the header only declares it, and unique_ptr cannot
// delete an incomplete type.
Hinge::Hinge() = default;
Hinge::~Hinge() = default;

void Hinge::Describe(Type<Hinge>& type) {
    REFLECT(type, anchor, connectedBody, useLimits, lowerAngle, upperAngle, SetLimits);
}

void Hinge::OnEnable() {
    _pivot = std::make_unique<Pivot>(*this);
}

void Hinge::OnDisable() {
    _pivot.reset();
}

void Hinge::SetLimits(float lower, float upper) {
    useLimits = true;
    lowerAngle = lower;
    upperAngle = upper;
}

}  // namespace engine
