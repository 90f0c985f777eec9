/*
 * Binds the light and rain panels, each with a single time field that is limited by
 * Ranges::seconds. The two records are separate types, so neither panel touches the other's data.
 */
#include "game/editor/panels/weather_panels.h"

#include "engine/ui/input_field.h"
#include "game/editor/units/weather_units.h"

void LightDetailUI::Describe(Type<LightDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, time);
}

void LightDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<LightUnit>().lightUnitData;
    BindNumber(time, record.time, Ranges::seconds);
}

void RainDetailUI::Describe(Type<RainDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, time);
}

void RainDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<RainUnit>().rainUnitData;
    BindNumber(time, record.time, Ranges::seconds);
}
