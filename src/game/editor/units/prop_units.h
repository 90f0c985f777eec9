/*
 * Declares the loose props of a map: two mushrooms, a breakable block, litter, thorns and a crate.
 * All but the crate keep their settings in a record member whose address goes to RecordUnit, which
 * loads, saves, turns and attaches them through it. A kind adds only what differs: the device
 * values it sets, an older stored form, or its own log message for a lost platform. The crate
 * derives from EditUnit directly.
 */
#pragma once

#include "engine/render/sprite.h"
#include "game/editor/units/attachable_base_unit.h"
#include "game/editor/units/record_unit.h"

class Box;

/// A mushroom that moves, turns or starts a platform when it is pressed.
class SwitchMushroomUnit final : public PlatformDriverUnit {
public:
    struct SwitchMushroomUnitData {
        float angle = 0;
        bool isOneTouch = false;  ///< Otherwise it acts while it is held down.
        // The platform that is moved, while attachedPlatformId is the one the mushroom sits on. 0
        // finds none, and the mushroom then has no target.
        int platformId = 0;
        Vec3 moveOffset{0};
        float rotationAngle = 0;
        int attachedPlatformId = 0;
        bool activePlatform = false;  ///< A press starts the platform's own travel.

        static void Describe(Type<SwitchMushroomUnitData>& type) {
            REFLECT(type, angle, isOneTouch, platformId, moveOffset, rotationAngle, attachedPlatformId,
                    activePlatform);
        }
    };

    SwitchMushroomUnitData switchMushroomUnitData;

    // Both pointers lead into this object's own record, so a write by the base to the angle or the
    // carrier id is at once part of what gets saved.
    SwitchMushroomUnit()
        : PlatformDriverUnit(&switchMushroomUnitData, &switchMushroomUnitData.angle,
                             &switchMushroomUnitData.attachedPlatformId) {}
    static void Describe(Type<SwitchMushroomUnit>& type);
    void EditorModeInit() override;
    void PlayModeInit() override;

private:
    void SetUpDevice() override;
    // When this platform appears after the mushroom, the base calls SetUpDevice again, which binds
    // it then.
    UnitIds PartnerIds() const override { return {switchMushroomUnitData.platformId}; }
};

/// A spring mushroom, which launches at one speed.
class ReboundUnit final : public RecordUnit {
public:
    struct ReboundUnitData {
        float force = 0;
        // Holds the angle and the carrier id one level down; the constructor passes the addresses
        // of these nested fields, so the base handles them like those of a flat record.
        AttachableBaseUnit::AttachableBaseUnitData attachableBaseUnitData;

        static void Describe(Type<ReboundUnitData>& type) { REFLECT(type, force, attachableBaseUnitData); }
    };

    ReboundUnitData reboundUnitData;

    ReboundUnit()
        : RecordUnit(&reboundUnitData, &reboundUnitData.attachableBaseUnitData.Angle,
                     &reboundUnitData.attachableBaseUnitData.ParentId) {}
    static void Describe(Type<ReboundUnit>& type);
    void EditorModeInit() override;
    // Brings the record's force into range and gives it to the device. Call it after changing
    // reboundUnitData.force directly, as the device keeps its own copy.
    void SetForce();

private:
    void SetUpDevice() override { SetForce(); }
    void ReadOlderForm(const UnitRecord& record) override;
    void LogPlatformLost(int platformId) const override {
        Log::Info("{}的附着平台被删除了{}", object->name, platformId);
    }
};

/// A block that a fast enough hit shatters.
class BrokenUnit final : public RecordUnit {
public:
    struct BrokenUnitData {
        float angle = 0;
        // SetForce limits it to the range 0 to 100 and writes the result back here.
        float force = 0;  ///< The least speed that breaks it.
        int attachedPlatformId = 0;

        static void Describe(Type<BrokenUnitData>& type) { REFLECT(type, angle, force, attachedPlatformId); }
    };

    BrokenUnitData brokenUnitData;

    BrokenUnit() : RecordUnit(&brokenUnitData, &brokenUnitData.angle, &brokenUnitData.attachedPlatformId) {}
    static void Describe(Type<BrokenUnit>& type);
    void SetForce();
    // Sets force and angle and applies both at once, but leaves the attached platform as it was.
    void LoadOriData(float force, float angle);

private:
    void SetUpDevice() override { SetForce(); }
    void ReadOlderForm(const UnitRecord& record) override;
};

/// Litter, which looks different each time that it is made.
class RubbishUnit final : public RecordUnit {
public:
    struct RubbishUnitData {
        float angle = 0;
        int attachedPlatformId = 0;

        static void Describe(Type<RubbishUnitData>& type) { REFLECT(type, angle, attachedPlatformId); }
    };

    RubbishUnitData rubbishUnitData;
    // Start picks one of these at random. The choice is not in the record, so a reloaded map may
    // show another.
    std::vector<Sprite> sprites;

    RubbishUnit()
        : RecordUnit(&rubbishUnitData, &rubbishUnitData.angle, &rubbishUnitData.attachedPlatformId) {}
    static void Describe(Type<RubbishUnit>& type);
    void Start() override;
    void LoadOriData(float angle) { UpdateAngleData(angle); }

private:
    // Nothing in the record goes to a device; the angle and the carrier are applied by the base.
    void SetUpDevice() override {}
    void ReadOlderForm(const UnitRecord& record) override;
};

/// A large or a small thorn.
class ThornUnit final : public RecordUnit {
public:
    struct ThornData {
        int ParentId = 0;
        float Angle = 0;

        static void Describe(Type<ThornData>& type) { REFLECT(type, ParentId, Angle); }
    };

    // The base reaches these fields by address, so their order and their capitalised names make no
    // difference to it.
    ThornData thornData;

    ThornUnit() : RecordUnit(&thornData, &thornData.Angle, &thornData.ParentId) {}
    static void Describe(Type<ThornUnit>& type);

private:
    void SetUpDevice() override {}
    void LogPlatformLost(int) const override { Log::Info("刺头的父物体被删除了"); }
};

/// A crate, which stays put while the map is edited. It has no record.
class BoxUnit final : public EditUnit {
public:
    static void Describe(Type<BoxUnit>& type);
    // Both mode switches skip the crate's own steps when _box is null and still run the base's.
    void EditorModeInit() override;
    void PlayModeInit() override;

private:
    Ref<Box> _box;
};
