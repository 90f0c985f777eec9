/*
 * Gives each unit its id, carries its pose through play, and hangs it under the platform that it
 * rides on. While enabled, a unit listens for mode changes, which store or restore the pose, and
 * for units made or removed, which attach or detach it when the id is its platform's. Attaching
 * and detaching both end in RideOn, which refuses rings.
 */
#include "game/editor/edit_unit.h"

#include "game/core/message_event_center.h"
#include "game/editor/edit_map.h"
#include "game/editor/id_generator.h"

float RoundedForRecord(float number) {
    // 1.23456 becomes 12345.6, rounds to 12346 and gives 1.2346; 1e4 is a double, so the steps
    // between lose no float precision.
    return static_cast<float>(std::nearbyint(number * 1e4) / 1e4);
}

void EditUnit::Describe(Type<EditUnit>& type) {
    REFLECT(type, id, editUnitType, DetailUI, displayName, rotateAble, EditorModeInit, PlayModeInit,
            OnChangeEditorMode, AttachTargetPlatform);
}

void EditUnit::Awake() {
    id = IdGenerator::GeneratorId();
    if (const EditMap* editor = EditMap::Existing(); editor && editor->isEdit) {
        // A new unit has no stored pose yet, so the base version puts it at the origin with angle
        // 0; whoever creates it sets the position afterwards.
        EditorModeInit();
    }
}

void EditUnit::OnEnable() {
    MessageEventCenter::AddListener(MessageType::EditorMapMessage, this, &EditUnit::OnChangeEditorMode);
    MessageEventCenter::AddListener(MessageType::OnEditorUnitCreate, this, &EditUnit::OnPlatformCreate);
    MessageEventCenter::AddListener(MessageType::OnEditorUnitDestroy, this, &EditUnit::OnPlatformDestroy);
}

void EditUnit::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::EditorMapMessage, this, &EditUnit::OnChangeEditorMode);
    MessageEventCenter::RemoveListener(MessageType::OnEditorUnitDestroy, this, &EditUnit::OnPlatformDestroy);
    MessageEventCenter::RemoveListener(MessageType::OnEditorUnitCreate, this, &EditUnit::OnPlatformCreate);
}

void EditUnit::EditorModeInit() {
    transform->SetPosition(_oriPos);
    transform->SetAngle(_oriRotation);
}

void EditUnit::PlayModeInit() {
    _oriPos = transform->Position();
    _oriRotation = transform->Angle();
}

void EditUnit::OnChangeEditorMode(bool isEditorMode) {
    // An earlier listener of this same message may have reloaded the map, and removed this unit.
    if (!IsRunning()) {
        return;
    }
    isEditorMode ? EditorModeInit() : PlayModeInit();
}

float EditUnit::StoredAngle() const {
    // An angle of 90 is stored as -90, and -30 as -330. Subtracting from 0 turns zero into plain
    // 0, where a minus sign would give -0.
    return 0 - NormalizeAngle(RoundedForRecord(transform->Angle()));
}

void EditUnit::AttachTargetPlatform() {
    const int platformId = AttachedPlatformId();
    // An id below 1, or one that is not in the map, detaches the unit.
    RideOn(platformId > 0 ? EditMap::Instance().ReturnEditUnitById(platformId) : nullptr);
}

void EditUnit::OnPlatformCreate(int unitId, const Ref<EditUnit>& unit) {
    if (unitId == AttachedPlatformId()) {
        RideOn(unit.Get());
    }
}

void EditUnit::OnPlatformDestroy(int unitId) {
    // The record keeps the id, so that undoing the removal attaches the unit again.
    if (unitId == AttachedPlatformId()) {
        LogPlatformLost(unitId);
        RideOn(nullptr);
    }
}

void EditUnit::RideOn(const EditUnit* platform) {
    constexpr int deepestNesting = 64;
    Transform* carrier = platform ? platform->MoveTransform() : nullptr;
    // Tested only once a moving part was found, so a unit that is no platform carries nobody, not
    // even at its root.
    if (carrier && RidesOnRoot()) {
        carrier = platform->transform;
    }
    int depth = 0;
    for (const Transform* above = carrier; above; above = above->Parent()) {
        // Climbs from the carrier to the root. Meeting this unit's own transform means that the
        // carrier already hangs below it, as when A rides on B and B is to ride on A. The count is
        // of transforms: 64 pass, and the next one refuses.
        if (above == transform || ++depth > deepestNesting) {
            Log::Warning("{} cannot ride on {}: the platforms form a ring, or too long a chain", object->name,
                         platform->object->name);
            carrier = nullptr;
            break;
        }
    }
    transform->SetParent(carrier);
}
