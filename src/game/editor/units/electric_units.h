/*
 * Ties the settings of the electric map units to the load, save and turn code they share in
 * RecordUnit. A unit keeps its record as a member and gives the base its address, with the
 * addresses of the angle and carrier id inside it where it has them. Loading fills the record
 * through these, turns and attaches the unit, then calls the kind's own SetUpDevice.
 */
#pragma once

#include "game/editor/units/record_unit.h"

/// A generator, which makes orbs only in play.
class ElectricGeneratorUnit final : public RecordUnit {
public:
    struct ElectricGeneratorData {
        float angle = 0;
        float interval = 0;  ///< Seconds between orbs.
        int attachedPlatformId = 0;

        static void Describe(Type<ElectricGeneratorData>& type) {
            REFLECT(type, angle, interval, attachedPlatformId);
        }
    };

    ElectricGeneratorData _electricGeneratorData;

    // The base constructor runs before _electricGeneratorData is built, so it may only store these
    // addresses; reading through them must wait until the members exist.
    ElectricGeneratorUnit()
        : RecordUnit(&_electricGeneratorData, &_electricGeneratorData.angle,
                     &_electricGeneratorData.attachedPlatformId) {}
    static void Describe(Type<ElectricGeneratorUnit>& type);
    void Awake() override;
    void EditorModeInit() override;
    void PlayModeInit() override;

private:
    void SetUpDevice() override;
    bool RidesOnRoot() const override { return true; }
};

/// A mechanism, which drives a platform's moving part while it is powered.
class ElectricMechanismUnit final : public RecordUnit {
public:
    struct ElectricMechanismDate {
        float angle = 0;
        float chargeDuration = 0;
        float rotateSpeed = 0;
        Vec2 moveSpeed{0};
        int controlPlatformId = 0;
        int attachedPlatformId = 0;

        static void Describe(Type<ElectricMechanismDate>& type) {
            REFLECT(type, angle, chargeDuration, rotateSpeed, moveSpeed, controlPlatformId,
                    attachedPlatformId);
        }
    };

    ElectricMechanismDate _electricMechanismDate;

    ElectricMechanismUnit()
        : RecordUnit(&_electricMechanismDate, &_electricMechanismDate.angle,
                     &_electricMechanismDate.attachedPlatformId) {}
    static void Describe(Type<ElectricMechanismUnit>& type);
    void EditorModeInit() override;

private:
    void SetUpDevice() override;
    // Lists only the driven platform, since AwaitedIds adds the carrier itself. The default id 0
    // finds no unit, because the lookup takes ids above zero.
    UnitIds PartnerIds() const override { return {_electricMechanismDate.controlPlatformId}; }
};

/// A counter, which moves a platform while its count is full.
class ElectricCountMechanismUnit final : public PlatformDriverUnit {
public:
    struct ElectricCountMechanismData {
        float angle = 0;
        int maxNumber = 0;
        int platformId = 0;
        Vec3 moveOffset{0};
        float rotationAngle = 0;
        int attachedPlatformId = 0;

        static void Describe(Type<ElectricCountMechanismData>& type) {
            REFLECT(type, angle, maxNumber, platformId, moveOffset, rotationAngle, attachedPlatformId);
        }
    };

    ElectricCountMechanismData electricCountMechanismData;

    // The driver base gives its platform back when this unit is disabled, and sets the device up
    // again when play begins.
    ElectricCountMechanismUnit()
        : PlatformDriverUnit(&electricCountMechanismData, &electricCountMechanismData.angle,
                             &electricCountMechanismData.attachedPlatformId) {}
    static void Describe(Type<ElectricCountMechanismUnit>& type);
    void Awake() override;

private:
    void SetUpDevice() override;
    UnitIds PartnerIds() const override { return {electricCountMechanismData.platformId}; }
};

struct ElectricAreaData {
    // A fresh record holds (0, 0), which is none of the four entries in
    // ElectricAreaUnit::directions.
    Vec2Int direct{0};

    static void Describe(Type<ElectricAreaData>& type) { REFLECT(type, direct); }
};

/// An electric field, which its direction turns.
class ElectricAreaUnit final : public RecordUnit {
public:
    ElectricAreaData _electricAreaData;
    /// Up, left, right and down.
    static constexpr std::array<Vec2Int, 4> directions{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}}};

    // With no angle and no carrier id, rotateAble is false, AttachedPlatformId gives -1, and the
    // base's angle and attach setters do nothing.
    ElectricAreaUnit() : RecordUnit(&_electricAreaData, nullptr, nullptr) {}
    static void Describe(Type<ElectricAreaUnit>& type);
    void Awake() override;

private:
    void SetUpDevice() override;
};
