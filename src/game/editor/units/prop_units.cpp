/*
 * Applies the settings of mushrooms, breakable blocks, litter and crates to the objects below
 * them, and reads the bare numbers and vectors that older maps stored for some of them. RecordUnit
 * calls ReadOlderForm when a record is not of the unit's own type, and then always SetUpDevice, so
 * an older form passes through the same repairs. The crate has no record and only switches its
 * body between edit and play.
 */
#include "game/editor/units/prop_units.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/devices/mushroom/spring_mushroom.h"
#include "game/devices/mushroom/switch_mushroom_v2.h"
#include "game/devices/obstacle/box.h"
#include "game/devices/obstacle/explode_on_collision.h"
#include "game/devices/platform/move_object_control.h"
#include "game/devices/weather/light_mask.h"
#include "game/devices/weather/wind_mask.h"
#include "game/editor/units/platform_unit.h"

void SwitchMushroomUnit::Describe(Type<SwitchMushroomUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, switchMushroomUnitData);
}

void SwitchMushroomUnit::EditorModeInit() {
    PlatformDriverUnit::EditorModeInit();
    Device<SwitchMushroomV2>().isEditModeTime = true;
}

void SwitchMushroomUnit::PlayModeInit() {
    PlatformDriverUnit::PlayModeInit();
    Device<SwitchMushroomV2>().isEditModeTime = false;
}

void SwitchMushroomUnit::SetUpDevice() {
    using enum SwitchMushroomV2::SwitchType;
    auto& record = switchMushroomUnitData;
    Ranges::switchOffset.Repair(record.moveOffset);
    Ranges::switchTurn.Repair(record.rotationAngle);
    auto& mushroom = Device<SwitchMushroomV2>();
    // Claims the platform and stops its own mover, after letting go of the one held before. It
    // runs again on each set-up, so a changed platformId takes effect here.
    const PlatformUnit* platform = TakePlatform(record.platformId);
    // Moves the platform's root, and so its moving part with it.
    mushroom.targetPlatform = platform ? platform->transform : nullptr;
    mushroom.targetMoveObjectControl = platform ? platform->Mover() : nullptr;
    mushroom.OnChangeTargetPlatform();
    mushroom.isEditorMode = true;
    mushroom.isSpring = false;
    mushroom.enablePlatformSelfMove = mushroom.activePlatformMove = record.activePlatform;
    mushroom.SetAnimationNormalTime(0);
    mushroom.switchType = record.isOneTouch ? OneTouch : Hold;
    // A zero offset or angle switches that motion off, so a mushroom can turn its platform without
    // moving it, or only start its travel.
    mushroom.enableMove = record.moveOffset != Vec3(0);
    mushroom.moveOffset = record.moveOffset;
    mushroom.enableRotate = record.rotationAngle != 0;
    mushroom.rotateAngle = record.rotationAngle;
}

void ReboundUnit::Describe(Type<ReboundUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, reboundUnitData, SetForce);
}

void ReboundUnit::EditorModeInit() {
    RecordUnit::EditorModeInit();
    // On entering edit mode the device's limit overrides the record. SetForce then brings it into
    // range and writes it to both limits, which makes every launch equally fast.
    reboundUnitData.force = Device<SpringMushroom>().minLimitVelocity;
    SetForce();
}

void ReboundUnit::SetForce() {
    Ranges::force.Repair(reboundUnitData.force);
    auto& spring = Device<SpringMushroom>();
    spring.minLimitVelocity = spring.maxLimitVelocity = reboundUnitData.force;
}

void ReboundUnit::ReadOlderForm(const UnitRecord& record) {
    if (const auto bare = record.As<Vec2>()) {
        reboundUnitData.force = bare->x;
        // The older vector holds the force in x and the angle in y with its sign reversed: (12,
        // 30) gives force 12 and angle -30. UpdateUnit, which follows, repairs the force and
        // passes it on.
        UpdateAngleData(-bare->y);
    }
}

void BrokenUnit::Describe(Type<BrokenUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, brokenUnitData, SetForce, LoadOriData);
}

void BrokenUnit::SetForce() {
    Ranges::force.Repair(brokenUnitData.force);
    auto& block = Device<ExplodeOnCollision>();
    block.brokeParent = transform;
    block.MinVelocity = brokenUnitData.force;
}

void BrokenUnit::LoadOriData(float force, float angle) {
    brokenUnitData.force = force;
    UpdateAngleData(angle);
    SetForce();
}

void BrokenUnit::ReadOlderForm(const UnitRecord& record) {
    if (const auto bare = record.As<Vec2>()) {
        // Here y is the angle with its sign kept, unlike the spring mushroom's older form.
        LoadOriData(bare->x, bare->y);
    }
}

void RubbishUnit::Describe(Type<RubbishUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, rubbishUnitData, sprites, LoadOriData);
}

void RubbishUnit::Start() {
    auto& look = Device<SpriteRenderer>();
    // With no sprites to choose from, the renderer keeps the picture it has.
    if (!sprites.empty()) {
        look.SetSprite(sprites[Random().Index(sprites.size())]);
    }
    // Measured upright, so that the outline turns with the picture.
    const float angle = look.transform->LocalAngle();
    look.transform->SetAngle(0);
    const Rect bounds = look.Bounds();
    look.transform->SetLocalAngle(angle);
    // Bounds are in world space, so the position is taken off to get corners around the pivot.
    // Bounds from (4, 1) to (6, 2) with the pivot at (5, 1) give low (-1, 0), high (1, 1) and a
    // box of size (2, 1).
    const Vec2 low = bounds.min - Vec2(look.transform->Position());
    const Vec2 high = bounds.max - Vec2(look.transform->Position());
    GetComponent<BoxCollider>()->SetSize(high - low);
    Device<PolygonCollider>().SetPoints({low, {low.x, high.y}, high, {high.x, low.y}});
}

void RubbishUnit::ReadOlderForm(const UnitRecord& record) {
    if (const auto angle = record.As<float>()) {
        LoadOriData(*angle);
    }
}

void ThornUnit::Describe(Type<ThornUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, thornData);
}

void BoxUnit::Describe(Type<BoxUnit>& type) {
    type.Base<EditUnit>();
    REFLECT(type, _box);
}

void BoxUnit::EditorModeInit() {
    if (_box) {
        // A box that has not woken yet is where it belongs.
        if (_box->boxRigidbody2D) {
            _box->ResetParent();
        }
        _box->transform->SetLocalPosition(Vec3(0));
        Body& body = *_box->GetComponent<Body>();
        // Held kinematic so that physics does not make the crate fall while it is being placed.
        // Both velocities are cleared, so that no speed from play remains.
        body.SetKinematic(true);
        body.velocity = {};
        body.angularVelocity = 0;
        _box->editMode = true;
    }
    EditUnit::EditorModeInit();
}

void BoxUnit::PlayModeInit() {
    if (_box) {
        _box->GetComponent<Body>()->SetKinematic(false);
        _box->editMode = false;
        // Sets the world angle, so both masks start play upright however the crate is turned.
        _box->lightMask->transform->SetAngle(0);
        _box->windMask->transform->SetAngle(0);
        _box->KeepHome();
    }
    EditUnit::PlayModeInit();
}
