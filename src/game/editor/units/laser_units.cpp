/*
 * Carries laser settings from the units' records into the emitter, colour changer and receiver
 * below them. SetUpDevice repairs or resolves values in the record first and then copies them, so
 * that a later save matches what the device runs with. The receiver also needs other units: it
 * looks them up by id, and repeats this when one of them appears and when play begins.
 */
#include "game/editor/units/laser_units.h"

#include "game/devices/laser/ray_change.h"
#include "game/devices/laser/ray_emission.h"
#include "game/devices/platform/move_object_control.h"
#include "game/editor/units/platform_unit.h"

void RayEmissionUnit::Describe(Type<RayEmissionUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, _rayEmissionData);
}

void RayEmissionUnit::Awake() {
    RecordUnit::Awake();
    // Until a record is loaded, the device's own ray type is the setting, so a unit that was just
    // placed saves the type its template has.
    _rayEmissionData.rayType = Emitter().rayType;
}

RayEmission& RayEmissionUnit::Emitter() const {
    return Device<RayEmission>();
}

void RayEmissionUnit::SetUpDevice() {
    auto& record = _rayEmissionData;
    record.rayType = RealType(record.rayType);
    Ranges::seconds.Repair(record.rayTime);
    Ranges::seconds.Repair(record.notRayTime);
    RayEmission& emitter = Emitter();
    emitter.rayTime = record.rayTime;
    emitter.notRayTime = record.notRayTime;
    // A cycle may be cut short while its beam is still growing.
    emitter.rayDistance = emitter.maxRayDistance;
    emitter.ChangeRayType(record.rayType);
}

void RayChangeUnit::Describe(Type<RayChangeUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, _rayChangeData);
}

void RayChangeUnit::Awake() {
    RecordUnit::Awake();
    _rayChangeData.rayType = Device<RayChange>().rayChangeType;
}

void RayChangeUnit::SetUpDevice() {
    auto& changer = Device<RayChange>();
    // Assigns from right to left: the resolved type goes into the record first, then into the
    // device.
    changer.rayChangeType = _rayChangeData.rayType = RealType(_rayChangeData.rayType);
    changer.UpdateRayChangeType();
}

void RayControlUnit::Describe(Type<RayControlUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, _rayControlData, SetControlPlatformId, SetRayEmissionId, SetActivePlatformId);
}

void RayControlUnit::EditorModeInit() {
    RecordUnit::EditorModeInit();
    Device<RayControl>().isEditMode = true;
}

void RayControlUnit::PlayModeInit() {
    RecordUnit::PlayModeInit();
    Device<RayControl>().isEditMode = false;
    // Binds the targets again at the start of play, as the units present then may differ from
    // those found while editing.
    SetUpDevice();
}

EditUnit::UnitIds RayControlUnit::PartnerIds() const {
    const auto& record = _rayControlData;
    return {record.platformId, record.rayEmissionId, record.activePlatformId};
}

void RayControlUnit::SetUpDevice() {
    using enum SwitchMushroomV2::SwitchType;
    auto& record = _rayControlData;
    Ranges::switchOffset.Repair(record.moveOffset);
    Ranges::switchTurn.Repair(record.rotationAngle);
    Ranges::speed.Repair(record.speed);
    auto& receiver = Device<RayControl>();
    receiver.rayControlTarget = record.rayControlTarget;
    // Only 0 means OneTouch; 1 and any other stored number give Hold.
    receiver._switchType = record.switchType == 0 ? OneTouch : Hold;
    receiver.rayType = RealType(record.rayType);
    receiver.deltaPos = record.moveOffset;
    receiver.deltaAngle = record.rotationAngle;
    receiver.originSpeed = receiver.targetSpeed = record.speed;
    receiver.targetRayType = RealType(record.rayChangeType);
    receiver.activePlatform = record.activePlatform;
    // These setters write back the id they are given, which changes nothing here, and bind the
    // device to the unit that has it. Called alone, they change one target and leave the other
    // settings as they are.
    SetControlPlatformId(record.platformId);
    SetRayEmissionId(record.rayEmissionId);
    SetActivePlatformId(record.activePlatformId);
}

void RayControlUnit::SetControlPlatformId(int platformId) {
    _rayControlData.platformId = platformId;
    Device<RayControl>().SetOirData(MovingPart(platformId));
}

void RayControlUnit::SetRayEmissionId(int emitterId) {
    _rayControlData.rayEmissionId = emitterId;
    // An id that belongs to another kind of unit gives null as well, because Partner casts
    // dynamically, and the receiver then has no emitter.
    const auto* unit = Partner<RayEmissionUnit>(emitterId);
    Device<RayControl>().SetOirRayData(unit ? &unit->Emitter() : nullptr);
}

void RayControlUnit::SetActivePlatformId(int platformId) {
    _rayControlData.activePlatformId = platformId;
    const auto* platform = Partner<PlatformUnit>(platformId);
    Device<RayControl>().targetMoveObjectControl = platform ? platform->Mover() : nullptr;
}
