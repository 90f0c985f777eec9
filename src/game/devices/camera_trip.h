#pragma once

#include "engine/animation/tween.h"
#include "game/core/prelude.h"

/// Takes the main camera away from its rest on the rig, and back, in unscaled time. A trip takes longer the
/// further the camera is from its rest. Without a camera the tween is empty.
namespace CameraTrip {

Tween Return(Component* owner);
/// Flies to a place in the world, stays a moment, and returns.
Tween Visit(Component* owner, Vec2 place);

}  // namespace CameraTrip
