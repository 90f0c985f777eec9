#pragma once

#include "game/devices/weather/light_mask.h"
#include "game/devices/weather/wind_mask.h"

/// A block that casts shadows while it stands in harmful light or wind.
class Box : public Component {
public:
    Ref<LightMask> lightMask;
    Ref<WindMask> windMask;
    int currentLightCount = 0;
    int currentWindCount = 0;

    static void Describe(Type<Box>& type) {
        REFLECT(type, lightMask, windMask, currentLightCount, currentWindCount);
    }

    void SetLight() { lightMask->object->SetActive(++currentLightCount > 0); }
    void LeaveLightMask() { lightMask->object->SetActive(--currentLightCount > 0); }
    void SetWindDir(Vec2 dir) {
        windMask->object->SetActive(++currentWindCount > 0);
        windMask->SetDir(dir);
    }
    void LeaveWindMask() { windMask->object->SetActive(--currentWindCount > 0); }
};
