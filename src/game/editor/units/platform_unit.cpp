/*
 * Moves a platform's travel settings between its record and the MoveObjectControl on its moving
 * part. Loading and the start of play push the record into the mover; entering edit mode stops the
 * mover, puts it back on the root and reads the end point and pause from it.
 */
#include "game/editor/units/platform_unit.h"

#include "game/devices/platform/move_object_control.h"
#include "game/editor/number_range.h"

void PlatformUnit::Describe(Type<PlatformUnit>& type) {
    type.Base<EditUnit>();
    REFLECT(type, platformUnitData, controlByOtherEditId, SaveData, LoadData);
}

MoveObjectControl* PlatformUnit::Mover() const {
    // Only a mover that was found is kept; while there is none, each call searches again.
    if (!_moveObjectControl) {
        _moveObjectControl = GetComponentInChildren<MoveObjectControl>(Inactive::Include);
    }
    return _moveObjectControl.Get();
}

Transform* PlatformUnit::MoveTransform() const {
    return Mover() ? Mover()->transform : nullptr;
}

const PlatformUnit::PlatformUnitData& PlatformUnit::SaveData() {
    platformUnitData.angle = StoredAngle();
    return platformUnitData;
}

void PlatformUnit::ApplyRecord(const UnitRecord& record) {
    if (const auto own = record.As<PlatformUnitData>()) {
        LoadData(*own);
    }
}

// The record is taken by value, so repairing its numbers leaves the caller's copy alone.
void PlatformUnit::LoadData(PlatformUnitData record) {
    Ranges::offset.Repair(record.endPoint);
    Ranges::speed.Repair(record.speed);
    Ranges::seconds.Repair(record.pauseTime);
    platformUnitData = record;
    ApplyStoredAngle(record.angle);
    SetUpTravel();
    AttachTargetPlatform();
}

void PlatformUnit::SetUpTravel() const {
    MoveObjectControl& mover = *Ref(Mover());
    const Vec3 start = mover.transform->Position();
    mover.StartPoint->SetPosition(start);
    // With the moving part at (2, 1, 0) and an endPoint of (5, 0, 0), the far end lies at (7, 1,
    // 0).
    mover.EndPoint->SetPosition(start + platformUnitData.endPoint);
    mover.MoveSpeed = platformUnitData.speed;
    mover.isMoveDelay = platformUnitData.pauseTime > 0;
    mover.delayTimer = platformUnitData.pauseTime;
}

void PlatformUnit::UpdateAttachPlatform(const PlatformUnit* carrier) {
    platformUnitData.attachedPlatformId = carrier ? carrier->id : -1;
    AttachTargetPlatform();
}

void PlatformUnit::EditorModeInit() {
    EditUnit::EditorModeInit();
    if (MoveObjectControl* mover = Mover()) {
        transform->SetParent(nullptr);
        mover->SetEnabled(false);
        mover->transform->SetLocalPosition(Vec3(0));
        // Measured after the moving part is back on its root, not from wherever play left it.
        platformUnitData.endPoint = mover->EndPoint->Position() - mover->transform->Position();
        platformUnitData.pauseTime = mover->delayTimer;
        platformUnitData.angle = StoredAngle();
    }
}

void PlatformUnit::PlayModeInit() {
    EditUnit::PlayModeInit();
    if (MoveObjectControl* mover = Mover()) {
        // A platform that a driver unit has claimed stays still. Both 0, the default, and -1, left
        // by a release, mean unclaimed.
        mover->SetEnabled(platformUnitData.active && controlByOtherEditId <= 0);
        SetUpTravel();
        AttachTargetPlatform();
    }
}
