#pragma once

#include <array>

#include "engine/scene/layer.h"

namespace engine {

/// Which layers collide and trigger with which, from config/physics.json.
class LayerMatrix {
public:
    LayerMatrix();

    LayerMask MetBy(Layer layer) const { return _met[layer.Number()]; }

private:
    std::array<LayerMask, 32> _met;
};

}  // namespace engine
