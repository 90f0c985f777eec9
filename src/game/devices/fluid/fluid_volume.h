#pragma once

#include "game/core/prelude.h"

namespace engine {
class BoxCollider;
class EdgeCollider;
}  // namespace engine

/// A box of liquid with an outline just outside it, by which a beam finds its way out.
class FluidVolume : public Component {
public:
    void Start() override;
    void Update() override;

protected:
    Ref<BoxCollider> boxCollider;

private:
    Ref<EdgeCollider> edgeCollider;
    Vec2 lastSize{0};
};
