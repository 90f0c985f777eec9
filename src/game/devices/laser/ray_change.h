#pragma once

#include "game/devices/laser/ray_source.h"

/// A prism that a beam leaves in the same direction, in the prism's colour. It draws the beam that leaves it.
class RayChange : public RaySource {
public:
    RayType rayChangeType = RayType::None;  ///< None keeps the beam's colour.
    Vec2 rayPosition{0};                    ///< Where the last beam entered.
    int rayCount = 0;                       ///< The beams of this frame, which are drawn as one line.

    static void Describe(Type<RayChange>& type);
    void Start() override { UpdateRayChangeType(); }
    void LateUpdate() override;

    /// A red or green beam enters, with this much length and this many segments left.
    void GetRay(RayType incoming, Vec2 hitPoint, float distance, Vec2 direction, int reflectionsRemaining);
    /// Colours the body for `rayChangeType`.
    void UpdateRayChangeType();
    /// Colours the line for `rayType`.
    void UpdateRayType();

private:
    void Ray(Vec2 direction, float distance, int reflectionsRemaining);

    RayType _shownType = RayType::None;
};
