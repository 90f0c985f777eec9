#pragma once

#include "game/devices/laser/ray_control.h"
#include "game/editor/units/record_unit.h"

/// A laser emitter. It fires in edit mode too, so that it can be aimed.
class RayEmissionUnit final : public RecordUnit {
public:
    struct RayEmissionData {
        float angle = 0;
        RayType rayType = RayType::None;
        int attachedPlatformId = 0;
        float rayTime = 2;
        float notRayTime = 2;  ///< Zero makes the beam steady.

        static void Describe(Type<RayEmissionData>& type) {
            REFLECT(type, angle, rayType, attachedPlatformId, rayTime, notRayTime);
        }
    };

    RayEmissionData _rayEmissionData;

    RayEmissionUnit()
        : RecordUnit(&_rayEmissionData, &_rayEmissionData.angle, &_rayEmissionData.attachedPlatformId) {}
    static void Describe(Type<RayEmissionUnit>& type);
    void Awake() override;
    RayEmission& Emitter() const;

private:
    void SetUpDevice() override;
    bool RidesOnRoot() const override { return true; }
};

/// A prism that changes a beam's colour.
class RayChangeUnit final : public RecordUnit {
public:
    struct RayChangeData {
        float angle = 0;
        RayType rayType = RayType::None;
        int attachedPlatformId = 0;

        static void Describe(Type<RayChangeData>& type) { REFLECT(type, angle, rayType, attachedPlatformId); }
    };

    RayChangeData _rayChangeData;

    RayChangeUnit()
        : RecordUnit(&_rayChangeData, &_rayChangeData.angle, &_rayChangeData.attachedPlatformId) {}
    static void Describe(Type<RayChangeUnit>& type);
    void Awake() override;

private:
    void SetUpDevice() override;
    bool RidesOnRoot() const override { return true; }
};

/// A laser receiver, which moves a platform, recolours an emitter, or starts or stops a platform.
class RayControlUnit final : public RecordUnit {
public:
    struct RayControlData {
        float angle = 0;
        int attachedPlatformId = 0;
        int switchType = 0;  ///< 0 acts once; 1 while it is lit.
        RayType rayType = RayType::None;
        RayControl::RayControlTarget rayControlTarget = RayControl::RayControlTarget::控制平台;
        int platformId = 0;
        Vec3 moveOffset{0};
        float rotationAngle = 0;
        float speed = 0;
        int activePlatformId = 0;
        bool activePlatform = false;
        int rayEmissionId = 0;
        RayType rayChangeType = RayType::None;

        static void Describe(Type<RayControlData>& type) {
            REFLECT(type, angle, attachedPlatformId, switchType, rayType, rayControlTarget, platformId,
                    moveOffset, rotationAngle, speed, activePlatformId, activePlatform, rayEmissionId,
                    rayChangeType);
        }
    };

    RayControlData _rayControlData;

    RayControlUnit()
        : RecordUnit(&_rayControlData, &_rayControlData.angle, &_rayControlData.attachedPlatformId) {}
    static void Describe(Type<RayControlUnit>& type);
    void EditorModeInit() override;
    void PlayModeInit() override;

    /// Each binds its target as that is now, or unbinds it where the map has no such unit.
    void SetControlPlatformId(int platformId);
    void SetRayEmissionId(int emitterId);
    void SetActivePlatformId(int platformId);

private:
    void SetUpDevice() override;
    UnitIds PartnerIds() const override;
};
