#pragma once

#include "engine/animation/tween.h"
#include "game/core/prelude.h"

/// Swells its parent while a drop is in its trigger. The passing through is the `OneWayEffector`'s work.
class OneWayPlatform : public Component {
public:
    static void Describe(Type<OneWayPlatform>& type);
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Swell(const Collider& visitor, float factor);

    Ref<Transform> platform;
    Vec3 originScale{1};
    Tween tween;
};
