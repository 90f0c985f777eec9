/*
 * Carries the records of a water area and of its lever over to the devices that act them out. A
 * water unit takes its first size from its surface, and later gives the recorded size to both
 * surface and collider. A switch finds its water by unit id, passes on its offsets, and has the
 * size measured a frame later.
 */
#include "game/editor/units/water_units.h"

#include "engine/physics/colliders.h"
#include "engine/physics/hinge.h"
#include "engine/render/water_surface.h"
#include "game/devices/fluid/fluid_change_area_v2.h"
#include "game/devices/fluid/water_switch_trigger.h"

namespace {

constexpr float leverSwing = 30;  ///< Degrees to each side.

}  // namespace

void WaterUnit::Describe(Type<WaterUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, _waterData, SetWaterSize);
}

void WaterUnit::Awake() {
    RecordUnit::Awake();
    _waterData.size = Water().Size();
}

WaterSurface& WaterUnit::Water() const {
    return Device<WaterSurface>();
}

void WaterUnit::SetWaterSize() {
    // Repaired in the record itself, before either use, so that record, surface and collider
    // agree.
    Ranges::waterSide.Repair(_waterData.size);
    Water().SetSize(_waterData.size);
    GetComponent<BoxCollider>()->SetSize(_waterData.size);
}

void WaterUnit::ReadOlderForm(const UnitRecord& record) {
    // A record that does not read as a Vec2 leaves the present size alone.
    _waterData.size = record.As<Vec2>().value_or(_waterData.size);
}

void WaterSwitchUnit::Describe(Type<WaterSwitchUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, waterSwitchUnitData);
}

void WaterSwitchUnit::EditorModeInit() {
    RecordUnit::EditorModeInit();
    // Off while editing, so that the lever stays at the angle set below; PlayModeInit turns the
    // hinge on again.
    Device<Hinge>().SetEnabled(false);
    auto& lever = Device<WaterSwitchTrigger>();
    lever.isTime2Right = true;
    lever.transform->SetLocalAngle(leverSwing);
}

void WaterSwitchUnit::PlayModeInit() {
    RecordUnit::PlayModeInit();
    // The lever may have been turned, or the water moved, since they were last set up.
    SetUpDevice();
    Device<Hinge>().SetEnabled(true);
}

void WaterSwitchUnit::SetUpDevice() {
    auto& record = waterSwitchUnitData;
    Ranges::waterChange.Repair(record.offset1);
    Ranges::waterChange.Repair(record.offset2);
    // The limits go round the unit's own angle: a unit turned to 90 degrees lets its lever swing
    // from 60 to 120.
    Device<Hinge>().SetLimits(transform->Angle() - leverSwing, transform->Angle() + leverSwing);
    auto& waterSwitch = Device<FluidChangeAreaV2>();
    waterSwitch.ClearOpenCount();
    const auto* water = Partner<WaterUnit>(record.waterUnitId);
    waterSwitch.water = water ? &water->Water() : nullptr;
    waterSwitch.canRepeat = waterSwitch.waterSwitchTrigger->canRepeat = record.canRepeat;
    waterSwitch.offset1 = record.offset1;
    waterSwitch.offset2 = record.offset2;
    StartRoutine(DelayFunc());
}

Task<> WaterSwitchUnit::DelayFunc() {
    co_await NextFrame();
    Device<FluidChangeAreaV2>().InitOriSize();
}
