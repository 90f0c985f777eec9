#pragma once

#include <vector>

#include "engine/geometry/polygon.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// Breaks the picture on its object into tumbling fragments, each a body that shows its own part of it.
class SpriteShatter final : public Component {
public:
    /// Off, nothing is cut: the object's children, made beforehand and switched off, are the fragments.
    bool runtimeFragmentation = true;
    Vec2Int pieces{3, 3};  ///< Across and up.
    Layer fragmentLayer;
    float burstSpeed = 4;  ///< Outwards from the centre.
    float gravityScale = 1;

    static void Describe(Type<SpriteShatter>& type);

    /// Destroys the object, and returns its fragments, which lie under `parent` and set off with `velocity`.
    std::vector<SceneObject*> Shatter(Transform& parent, Vec2 velocity);

private:
    SceneObject& MakeFragment(Ring outline, const Rect& whole) const;
};

}  // namespace engine
