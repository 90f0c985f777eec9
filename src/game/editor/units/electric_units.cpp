/*
 * Four editor units that carry settings between their records and the electric devices they hold.
 * Starting values are read from the device, in Awake or, for ElectricMechanismUnit, in
 * EditorModeInit. SetUpDevice goes the other way: it repairs the record in place and then writes
 * it to the device, so both hold the same values.
 */
#include "game/editor/units/electric_units.h"

#include "game/devices/electric/electric_area.h"
#include "game/devices/electric/electric_count_mechanism.h"
#include "game/devices/electric/electric_generator.h"
#include "game/devices/electric/electric_mechanism.h"
#include "game/editor/units/platform_unit.h"

void ElectricGeneratorUnit::Describe(Type<ElectricGeneratorUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, _electricGeneratorData);
}

void ElectricGeneratorUnit::Awake() {
    RecordUnit::Awake();
    // The record starts from the device's own time, so a new unit keeps the setting it was built
    // with.
    _electricGeneratorData.interval = Device<ElectricGenerator>().generateTime;
}

void ElectricGeneratorUnit::EditorModeInit() {
    RecordUnit::EditorModeInit();
    Device<ElectricGenerator>().isEditorMode = true;
}

void ElectricGeneratorUnit::PlayModeInit() {
    RecordUnit::PlayModeInit();
    Device<ElectricGenerator>().isEditorMode = false;
}

void ElectricGeneratorUnit::SetUpDevice() {
    // Zero stops it. Anything between would flood the map with orbs.
    constexpr float shortestInterval = 0.1f;
    float& interval = _electricGeneratorData.interval;
    Ranges::seconds.Repair(interval);
    // An interval of 0.05 becomes 0.1, while 0 stays 0. As interval is a reference, the record
    // keeps the corrected value too.
    interval = interval > 0 ? std::max(interval, shortestInterval) : 0;
    Device<ElectricGenerator>().generateTime = interval;
}

void ElectricMechanismUnit::Describe(Type<ElectricMechanismUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, _electricMechanismDate);
}

void ElectricMechanismUnit::EditorModeInit() {
    RecordUnit::EditorModeInit();
    const auto& mechanism = Device<ElectricMechanism>();
    // These four fields are overwritten each time this runs, and controlPlatformId is left as it
    // was.
    _electricMechanismDate.angle = StoredAngle();
    _electricMechanismDate.chargeDuration = mechanism.duration;
    _electricMechanismDate.rotateSpeed = mechanism.rotateSpeed;
    _electricMechanismDate.moveSpeed = mechanism.moveOffset;
}

void ElectricMechanismUnit::SetUpDevice() {
    auto& record = _electricMechanismDate;
    Ranges::seconds.Repair(record.chargeDuration);
    Ranges::angle.Repair(record.rotateSpeed);
    Ranges::signedSpeed.Repair(record.moveSpeed);
    auto& mechanism = Device<ElectricMechanism>();
    mechanism.duration = record.chargeDuration;
    mechanism.rotateSpeed = record.rotateSpeed;
    // The record holds the movement in two dimensions, so the device gets 0 for z.
    mechanism.moveOffset = Vec3(record.moveSpeed, 0);
    mechanism.targetTransform = MovingPart(record.controlPlatformId);
}

void ElectricCountMechanismUnit::Describe(Type<ElectricCountMechanismUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, electricCountMechanismData);
}

void ElectricCountMechanismUnit::Awake() {
    RecordUnit::Awake();
    const auto& counter = Device<ElectricCountMechanism>();
    electricCountMechanismData.maxNumber = counter.maxNumber;
    electricCountMechanismData.moveOffset = Vec3(counter.deltaPos, 0);
    electricCountMechanismData.rotationAngle = counter.deltaAngle;
}

void ElectricCountMechanismUnit::SetUpDevice() {
    auto& record = electricCountMechanismData;
    // Repaired before anything is copied, so the device sees only values within the ranges.
    Ranges::count.Repair(record.maxNumber);
    Ranges::switchOffset.Repair(record.moveOffset);
    Ranges::switchTurn.Repair(record.rotationAngle);
    auto& counter = Device<ElectricCountMechanism>();
    const PlatformUnit* platform = TakePlatform(record.platformId);
    // Without a platform the target is cleared, so the device does not hold on to an earlier one.
    counter.targetTransform = platform ? platform->transform : nullptr;
    // Called after the target is replaced, so that it gets the new target and not the old one.
    counter.SetOriData(counter.targetTransform);
    counter.maxNumber = record.maxNumber;
    counter.deltaPos = record.moveOffset;
    counter.deltaAngle = record.rotationAngle;
    // Comes last, when the new maxNumber is already in place.
    counter.OnChangeMaxNumber();
}

void ElectricAreaUnit::Describe(Type<ElectricAreaUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, _electricAreaData);
}

void ElectricAreaUnit::Awake() {
    RecordUnit::Awake();
    _electricAreaData.direct = Device<ElectricArea>().direct;
}

void ElectricAreaUnit::SetUpDevice() {
    Vec2Int& direct = _electricAreaData.direct;
    // Each part is limited separately: (3, -2) becomes (1, -1).
    direct = glm::clamp(direct, -1, 1);
    Device<ElectricArea>().direct = direct;
    // A direct that is not among directions still reaches the device, but the unit keeps its
    // angle. The angle is measured from (0, 1), which itself gives 0.
    if (std::ranges::count(directions, direct) > 0) {
        transform->SetAngle(SignedAngle({0, 1}, Vec2(direct)));
    }
}
