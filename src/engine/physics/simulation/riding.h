#pragma once

#include "engine/physics/simulation/rig.h"

namespace engine {

/// Keeps a dynamic body on the moving thing that it touches, by adjusting how it sets out on this step.
/// `normal` points from the support to the rider.
void Ride(Rig& rider, const Rig& support, Vec2 point, Vec2 normal);

/// Whether game code has just moved the rider by the support's own displacement.
bool RidesItself(const Rig& rider, const Rig& support);

}  // namespace engine
