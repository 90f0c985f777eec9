#pragma once

#include "game/devices/device_link.h"

namespace engine {
class AudioSource;
class Body;
class ParticleSystem;
class WaterSurface;
}  // namespace engine

/// One body of water that a lever drives.
struct WaterAreaData {
    enum class DisableAxi { DisableX, DisableY };

    Ref<WaterSurface> data_waterArea;
    std::vector<Vec2> data_targetArea;  ///< One size for each use. The size at the first frame is appended.
    DisableAxi disableAxi = DisableAxi::DisableX;
    Vec2 data_currentArea{0};
    int data_currentAreaIndex = 0;  ///< Of the next target.
    Vec2 data_startArea{0};
    Vec3 data_startPos{0};
    Ref<ParticleSystem> data_waterPop;  ///< Left empty, it is the water's own foam.
    bool isControlByGlobal = false;
    bool isStopChange = false;  ///< It has reached the target of this change.
    Vec2 target{0};             ///< Of this change.

    static void Describe(Type<WaterAreaData>& type);
};
REFLECT_ENUM(WaterAreaData::DisableAxi, DisableX, DisableY)

/// The lever of the official levels: each throw takes its waters to their next sizes, keeping their bottom or
/// left edges. With several targets the handle springs back until the last is reached.
class FluidChangeArea : public Component, public ILinkedDevice {
public:
    bool canRepeat = false;
    bool isGlobalControl = false;
    std::vector<Vec3> globalWaterTarget;  ///< The size for each use of any global lever of the level.
    std::vector<WaterAreaData> waterAreaData;
    float changeSpeed = 0;  ///< Units a second.
    float changeDelay = 0;  ///< Seconds from the throw to the change.
    bool isParticlePlay = false;
    Ref<Transform> changeHandle;
    Ref<AudioSource> audioTrigger;
    Ref<AudioSource> audioWater;
    Event<> OnStartEvent;  ///< Half a second after a throw.
    bool isChanging = false;
    bool isStartChange = false;  ///< A throw is pending, or a one-shot lever is used up.
    bool isHandleLeftToRight =
        false;                   ///< The handle has gone to the right, so the next throw is to the left.
    bool isStopChange = false;   ///< Every body has arrived.
    bool isLevelChange = false;  ///< Some body has several targets.
    bool isLevel = false;        ///< The handle sprang back after the last throw.
    int levelMax = 0;
    int levelNow = -1;

    static void Describe(Type<FluidChangeArea>& type);
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    const Transform* LinkTarget() const override;
    bool IsLinkLive() const override { return isChanging; }

    /// Makes the handle a moving body again, unless the lever is busy or used up.
    void SetSelfFreezeRotation(bool b);
    void PlaySound();
    /// Counts a throw if the handle has passed the upright in the direction that is due.
    void CheckRotationToStop();
    void EndControl();
    void StartChange();
    /// Shows waters that have vanished.
    void ShowMesh();
    void ClearOpenCount() { _openCount = 0; }
    void OnGlobalChange(bool isGlobal);

private:
    bool IsBusy() const { return isChanging || isStartChange; }
    void Prepare(WaterAreaData& body) const;
    void Aim(WaterAreaData& body) const;
    void Advance(WaterAreaData& body) const;
    void Settle(WaterAreaData& body) const;
    void StopChange();

    int _openCount = 0;
    Ref<Body> _handleBody;
};
