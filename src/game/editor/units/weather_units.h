/*
 * Declares three weather units of one pattern: each owns a small data struct and gives its address
 * to RecordUnit. Rain and light use one SetTime both for their set-up and as a reflected method,
 * so that a changed time takes the same path as a loaded one.
 */
#pragma once

#include "game/editor/units/record_unit.h"

/// A cloud of acid rain.
class RainUnit final : public RecordUnit {
public:
    struct RainUnitData {
        float time = 0;  ///< Seconds from one shower to the next.

        static void Describe(Type<RainUnitData>& type) { REFLECT(type, time); }
    };

    RainUnitData rainUnitData;

    // The base is constructed before `rainUnitData`, so its constructor may keep this address but
    // not read through it.
    RainUnit() : RecordUnit(&rainUnitData, nullptr, nullptr) {}
    static void Describe(Type<RainUnit>& type);
    void Awake() override;
    void SetTime();

private:
    void SetUpDevice() override { SetTime(); }
    void ReadOlderForm(const UnitRecord& record) override;
};

/// A blinking harmful light.
class LightUnit final : public RecordUnit {
public:
    struct LightUnitData {
        float time = 0;  ///< Seconds of darkness.

        static void Describe(Type<LightUnitData>& type) { REFLECT(type, time); }
    };

    LightUnitData lightUnitData;

    LightUnit() : RecordUnit(&lightUnitData, nullptr, nullptr) {}
    static void Describe(Type<LightUnit>& type);
    void SetTime();

private:
    void SetUpDevice() override { SetTime(); }
    void ReadOlderForm(const UnitRecord& record) override;
};

/// A wind, which blows the way that it is turned.
class WindUnit final : public RecordUnit {
public:
    struct WindUnitData {
        float Angle = 0;

        static void Describe(Type<WindUnitData>& type) { REFLECT(type, Angle); }
    };

    WindUnitData windUnitData;

    WindUnit() : RecordUnit(&windUnitData, &windUnitData.Angle, nullptr) {}
    static void Describe(Type<WindUnit>& type);

private:
    // Nothing to pass on: the angle is the only recorded value, and the base has a pointer to it.
    void SetUpDevice() override {}
    void ReadOlderForm(const UnitRecord& record) override;
};
