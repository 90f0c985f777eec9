#pragma once

#include "game/devices/laser/ray_source.h"

/// Sends a beam along its up axis: steadily, or in a cycle of warning, growing beam, full beam and darkness.
class RayEmission : public RaySource {
public:
    float delayRayTime = 0;  ///< Seconds from its first frame to its start.
    float rayTime = 0;       ///< Seconds at full length.
    float notRayTime = 0;    ///< Seconds of darkness; zero makes the beam steady.
    float preRayTime = 0;    ///< Seconds of warning.
    float maxRayDistance = 50;
    float rayDistance = 0;  ///< The present length. A steady beam keeps what it has.
    Ref<Transform> rayPosition;
    bool isActivate = false;
    float preAlpha = 0.2f;

    static void Describe(Type<RayEmission>& type);
    void Start() override;
    void Update() override;

    void ChangeRayType(RayType type);
    /// Starts the cycle afresh, in the colour of `rayType`.
    void SetRayLoop();
    /// Applies the look of `rayType`.
    void UpdateRayType();
    void DelayStart();
    /// Red, Green or None: the colour that it is set to, in whichever phase of its cycle it is.
    RayType CycleType() const { return sequence.IsActive() ? _cycleType : RealType(rayType); }

private:
    void BeginPhase(RayType type, float distance);

    Tween sequence;
    RayType _cycleType = RayType::None;
};
