#pragma once

#include "engine/animation/tween.h"
#include "game/core/prelude.h"
#include "game/devices/laser/ray_type.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

/// The base of the devices that draw a beam.
class RaySource : public Component {
public:
    RayType rayType = RayType::None;  ///< Of the beam as it is now.
    Ref<LineRenderer> _lineRenderer;
    std::vector<Vec2> linePoints;
    LayerMask rayLayerMask;
    std::vector<Ref<SpriteRenderer>> raySprites;  ///< The parts of the body that show a colour.
    Ref<Transform> impact;                        ///< Sparks, kept at the end of a red or green beam.

    static void Describe(Type<RaySource>& type);

protected:
    void TintBody(RayType type) const;
    /// Makes the line glow, and fades it to the colour of `rayType`.
    void Shine();
    /// Hands `linePoints` to the line.
    void DrawBeam() const;

    Tween _tween;
};
