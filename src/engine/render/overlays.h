#pragma once

#include <functional>
#include <vector>

#include "engine/scene/layer.h"

namespace engine {

class DrawList;

/// What is drawn over the camera's picture, in order: `Service<Overlays>()`.
struct Overlays {
    /// The list comes set to screen pixels. `shown` is the main camera's culling mask, or every layer where
    /// there is no camera.
    using Painter = std::function<void(DrawList& list, LayerMask shown)>;

    std::vector<Painter> painters;
};

}  // namespace engine
