#pragma once

#include "game/core/prelude.h"

/// Blows unsheltered gas along its own x axis, while the camera follows more tightly.
class WindArea : public Component {
public:
    float windForce = 1;
    float startCameraSmoothing = 0;

    static void Describe(Type<WindArea>& type);
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Gives the camera its usual smoothing back.
    void PlayerOutArea();
};
