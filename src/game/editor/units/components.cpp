/*
 * Registers the editor's device units and their detail panels as components, in two calls: units
 * first, panels second.
 */
#include "game/components.h"

#include "game/editor/panels/electric_panels.h"
#include "game/editor/panels/laser_panels.h"
#include "game/editor/panels/prop_panels.h"
#include "game/editor/panels/water_panels.h"
#include "game/editor/panels/weather_panels.h"
#include "game/editor/units/electric_units.h"
#include "game/editor/units/laser_units.h"
#include "game/editor/units/prop_units.h"
#include "game/editor/units/water_units.h"
#include "game/editor/units/weather_units.h"

// The two lists are written out by hand, so a new unit or panel takes part only once its name is
// added to the matching call and its header is included above. BoxUnit is the one unit here with
// no panel of its own name.
void RegisterDeviceUnitComponents() {
    Register<BoxUnit, BrokenUnit, ElectricAreaUnit, ElectricCountMechanismUnit, ElectricGeneratorUnit,
             ElectricMechanismUnit, LightUnit, RainUnit, RayChangeUnit, RayControlUnit, RayEmissionUnit,
             ReboundUnit, RubbishUnit, SwitchMushroomUnit, ThornUnit, WaterSwitchUnit, WaterUnit, WindUnit>();
    Register<BrokenDetailUI, ElectricAreaDetailUI, ElectricCountMechanismDetailUI, ElectricGeneratorDetailUI,
             ElectricMechanismDetailUI, LightDetailUI, RainDetailUI, RayChangeDetailUI, RayControlDetailUI,
             RayEmissionDetailUI, ReboundDetailUI, RubiishDetailUI, SwitchMushroomDetailUI, ThornDetailUI,
             WaterDetailUI, WaterSwitchDetailUI, WindDetailUI>();
}
