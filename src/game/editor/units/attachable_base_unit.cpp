/*
 * Keeps a unit's angle and platform id in one record: saving reads the current angle into it,
 * loading applies the angle and then attaches the platform.
 */
#include "game/editor/units/attachable_base_unit.h"

void AttachableBaseUnit::Describe(Type<AttachableBaseUnit>& type) {
    type.Base<EditUnit>();
    REFLECT(type, attachableBaseUnitData, SaveData, LoadData, UpdateConfig);
}

const AttachableBaseUnit::AttachableBaseUnitData& AttachableBaseUnit::SaveData() {
    attachableBaseUnitData.Angle = StoredAngle();
    return attachableBaseUnitData;
}

void AttachableBaseUnit::LoadData(AttachableBaseUnitData record) {
    attachableBaseUnitData = record;
    ApplyStoredAngle(record.Angle);
    AttachTargetPlatform();
}

void AttachableBaseUnit::ApplyRecord(const UnitRecord& record) {
    // A record of another type, or a damaged one, becomes ParentId 0 and Angle 0.
    LoadData(record.As<AttachableBaseUnitData>().value_or(AttachableBaseUnitData()));
}
