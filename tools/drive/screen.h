#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

/// Where objects are on the screen, in the engine's pixels from the bottom left.
namespace drive {

/// Between the engine's pixels and a script's, which count from the top left.
engine::Vec2 Flipped(engine::Vec2 point);
bool IsOnScreen(engine::Vec2 point);
/// Nothing for an object of the world while there is no camera.
std::optional<engine::Vec2> ScreenCenter(const engine::SceneObject& object);
/// Its centre. Throws DataError where a finger could not reach the object there.
engine::Vec2 TouchPoint(const engine::SceneObject& object);

}  // namespace drive
