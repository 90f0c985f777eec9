#pragma once

#include "engine/render/water_surface.h"
#include "game/devices/device_link.h"
#include "game/devices/fluid/water_switch_trigger.h"

/// The workshop's water switch: its lever takes one water to one of two heights, keeping the bottom edge.
/// Of the switches that share a water, the one thrown last has it.
class FluidChangeAreaV2 : public Component, public ILinkedDevice {
public:
    bool canRepeat = false;
    Ref<WaterSwitchTrigger> waterSwitchTrigger;
    int openCount = 0;
    Ref<WaterSurface> water;
    float offset1 = 0;  ///< From the height at set-up, for a swing to the right.
    float offset2 = 0;  ///< The same for a swing to the left.
    float changeSpeed = 5;
    Ref<Transform> cameraPointTransform;  ///< Is put on the middle of the surface when a change starts.
    Event<> onChangeFluidEvent;
    int changeFluidEventCount = -1;  ///< How many changes fire the event; negative for all.

    static void Describe(Type<FluidChangeAreaV2>& type);
    /// Also binds the lever's two swings to this switch.
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

    const Transform* LinkTarget() const override { return water ? water->transform : nullptr; }
    bool IsLinkLive() const override { return _isChanging; }

    void ChangeWaterArea(bool left2Right);
    /// Takes the water's present size and place as those that the offsets count from.
    void InitOriSize();
    /// Lets a one-shot switch be used again.
    void ClearOpenCount();

private:
    void OnFluidChangeOn(const Ref<WaterSurface>& changed);

    int _changeFluidEventCount = 0;
    float _targetHeight = 0;
    Vec3 _oriWaterMinPos{0};
    Vec2 _oriWaterSize{1};
    bool _isChanging = false;
    bool _isSwitchL2R = false;
};
