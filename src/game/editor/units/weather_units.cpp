/*
 * Passes the recorded settings of rain and light on to their devices, and reads the records in
 * which a bare number stood for the whole unit. Rain and light repair their time before use, in
 * the record itself.
 */
#include "game/editor/units/weather_units.h"

#include "engine/render/particles/particle_system.h"
#include "game/devices/weather/damage_light.h"

void RainUnit::Describe(Type<RainUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, rainUnitData, SetTime);
}

void RainUnit::Awake() {
    RecordUnit::Awake();
    rainUnitData.time = Device<ParticleSystem>().duration;
}

void RainUnit::SetTime() {
    Ranges::seconds.Repair(rainUnitData.time);
    auto& rain = Device<ParticleSystem>();
    // Stopped and emptied first, so that no drops from the old shower are left in the new one.
    rain.Stop();
    rain.Clear();
    rain.duration = rainUnitData.time;
    rain.Play();
}

void RainUnit::ReadOlderForm(const UnitRecord& record) {
    rainUnitData.time = record.As<float>().value_or(rainUnitData.time);
}

void LightUnit::Describe(Type<LightUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, lightUnitData, SetTime);
}

void LightUnit::SetTime() {
    Ranges::seconds.Repair(lightUnitData.time);
    auto& light = Device<DamageLight>();
    light.falseTime = lightUnitData.time;
    light.SetTime();
}

void LightUnit::ReadOlderForm(const UnitRecord& record) {
    lightUnitData.time = record.As<float>().value_or(lightUnitData.time);
}

void WindUnit::Describe(Type<WindUnit>& type) {
    type.Base<RecordUnit>();
    REFLECT(type, windUnitData);
}

void WindUnit::ReadOlderForm(const UnitRecord& record) {
    if (const auto turn = record.As<float>()) {
        // The bare number counts turns the other way: 30 becomes -30. Without a number the angle
        // stays as it is.
        UpdateAngleData(-*turn);
    }
}
