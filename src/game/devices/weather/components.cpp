/*
 * Registers the weather components in one call: lights, wind, the area, and the masks with their
 * shared base ShapeMask.
 */
#include "game/components.h"

#include "game/devices/weather/damage_light.h"
#include "game/devices/weather/damage_light_mask.h"
#include "game/devices/weather/light_mask.h"
#include "game/devices/weather/weather_area.h"
#include "game/devices/weather/wind_area.h"
#include "game/devices/weather/wind_mask.h"

void RegisterWeatherComponents() {
    Register<DamageLight, DamageLightMask, ShapeMask, LightMask, WindArea, WindMask, WeatherArea>();
}
