#pragma once

#include "game/core/prelude.h"

/// Litter that hurts water and gas. Ice knocks it away.
class Rubbish : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
};
