#pragma once

#include "engine/physics/collider.h"
#include "game/devices/obstacle/box.h"

/// The box or platform whose shadows this collider switches on, or null.
inline Box* ShadowCasterOf(const Collider& collider) {
    return collider.HasTag("Box") || collider.HasTag("MoveGround") ? collider.GetComponent<Box>() : nullptr;
}
