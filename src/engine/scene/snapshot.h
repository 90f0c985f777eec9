#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// An object and all below it, as they are now, in the form of a template file. References within it are
/// kept; those that lead out of it are left empty.
Value Snapshot(const SceneObject& object);

/// A new root made from the object's snapshot.
SceneObject& Clone(const SceneObject& object);

}  // namespace engine
