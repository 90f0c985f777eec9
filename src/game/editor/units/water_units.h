#pragma once

#include "game/editor/units/record_unit.h"

namespace engine {
class WaterSurface;
}

/// A rectangle of clear or deadly water.
class WaterUnit final : public RecordUnit {
public:
    struct waterData {
        Vec2 size{0};

        static void Describe(Type<waterData>& type) { REFLECT(type, size); }
    };

    waterData _waterData;

    WaterUnit() : RecordUnit(&_waterData, nullptr, nullptr) {}
    static void Describe(Type<WaterUnit>& type);
    void Awake() override;
    WaterSurface& Water() const;
    void SetWaterSize();

private:
    void SetUpDevice() override { SetWaterSize(); }
    void ReadOlderForm(const UnitRecord& record) override;
};

/// A lever that raises or lowers one water unit.
class WaterSwitchUnit final : public RecordUnit {
public:
    struct WaterSwitchUnitData {
        bool canRepeat = false;
        float offset1 = 0;  ///< For a swing to the right.
        float offset2 = 0;  ///< For a swing to the left.
        float angle = 0;
        int attachedPlatformId = -1;
        int waterUnitId = 0;

        static void Describe(Type<WaterSwitchUnitData>& type) {
            REFLECT(type, canRepeat, offset1, offset2, angle, attachedPlatformId, waterUnitId);
        }
    };

    WaterSwitchUnitData waterSwitchUnitData;

    WaterSwitchUnit()
        : RecordUnit(&waterSwitchUnitData, &waterSwitchUnitData.angle,
                     &waterSwitchUnitData.attachedPlatformId) {}
    static void Describe(Type<WaterSwitchUnit>& type);
    void EditorModeInit() override;
    void PlayModeInit() override;

private:
    void SetUpDevice() override;
    UnitIds PartnerIds() const override { return {waterSwitchUnitData.waterUnitId}; }
    /// Has the switch measure its water, once that has settled in its place.
    Task<> DelayFunc();
};
