/*
 * Runs the shared life of a record: load it, turn the unit, attach it, then set up its device. The
 * angle and carrier id are reached through pointers that may be null, and such steps are then
 * skipped. PlatformDriverUnit adds a claim on one platform, marked by the driver's id in
 * controlByOtherEditId.
 */
#include "game/editor/units/record_unit.h"

#include "game/devices/platform/move_object_control.h"
#include "game/editor/edit_map.h"
#include "game/editor/units/platform_unit.h"

void RecordUnit::Describe(Type<RecordUnit>& type) {
    type.Base<EditUnit>();
    REFLECT(type, UpdateUnit, UpdateConfig, UpdateAngle, UpdateAngleData, SetAttachedPlatformId);
}

UnitRecord RecordUnit::SaveData() {
    if (_angle) {
        *_angle = StoredAngle();
    }
    return _write();
}

void RecordUnit::LoadData(const UnitRecord& record) {
    // If neither form fits, the old settings stay and are applied again.
    if (!_read(record)) {
        ReadOlderForm(record);
    }
    UpdateUnit();
}

void RecordUnit::UpdateUnit() {
    UpdateAngle();
    AttachTargetPlatform();
    SetUpDevice();
}

void RecordUnit::UpdateAngle() {
    if (_angle) {
        UpdateAngleData(*_angle);
    }
}

void RecordUnit::UpdateAngleData(float angle) {
    if (_angle) {
        // Stores the angle as read back from the unit, so that record and pose agree.
        ApplyStoredAngle(NormalizeAngle(angle));
        *_angle = StoredAngle();
    }
}

void RecordUnit::SetAttachedPlatformId(int platformId) {
    if (_carrierId) {
        *_carrierId = platformId;
        AttachTargetPlatform();
    }
}

void RecordUnit::OnPlatformCreate(int unitId, const Ref<EditUnit>& unit) {
    EditUnit::OnPlatformCreate(unitId, unit);
    // A carrier that appears does not by itself set the device up again.
    if (IsPartner(unitId)) {
        SetUpDevice();
    }
}

bool RecordUnit::IsPartner(int unitId) const {
    const UnitIds partners = PartnerIds();
    return std::ranges::find(partners, unitId) != partners.end();
}

EditUnit::UnitIds RecordUnit::AwaitedIds() const {
    UnitIds ids = PartnerIds();
    ids.push_back(AttachedPlatformId());
    return ids;
}

EditUnit* RecordUnit::UnitWithId(int unitId) {
    // Both 0 and -1 mean no unit and are not looked up.
    return unitId > 0 ? EditMap::Instance().ReturnEditUnitById(unitId) : nullptr;
}

Transform* RecordUnit::MovingPart(int platformId) {
    const EditUnit* platform = UnitWithId(platformId);
    return platform ? platform->MoveTransform() : nullptr;
}

void PlatformDriverUnit::OnDisable() {
    RecordUnit::OnDisable();
    Release();
}

void PlatformDriverUnit::PlayModeInit() {
    RecordUnit::PlayModeInit();
    SetUpDevice();
}

PlatformUnit* PlatformDriverUnit::TakePlatform(int platformId) {
    Release();
    _platform = Partner<PlatformUnit>(platformId);
    if (_platform) {
        _platform->controlByOtherEditId = id;
        // Needed even after the claim, because the platform may have started its mover before this
        // driver was set up.
        _platform->Mover()->SetEnabled(false);
    }
    return _platform.Get();
}

void PlatformDriverUnit::Release() {
    // A later driver may have claimed the platform since: if unit 5 took it and then unit 8, a
    // release by 5 leaves the 8 in place.
    if (_platform && _platform->controlByOtherEditId == id) {
        _platform->controlByOtherEditId = -1;
    }
}
