#pragma once

#include "game/core/prelude.h"

/// A fixed zone in which harmful light does not hurt.
class DamageLightMask : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
