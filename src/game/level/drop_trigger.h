#pragma once

#include "game/core/prelude.h"

/// Fires a level's events when the player's drop first enters its trigger; clones pass unheeded.
class DropTrigger : public Component {
public:
    Event<> onEnter;

    static void Describe(Type<DropTrigger>& type);
    void OnTriggerEnter(Collider& other) override;

private:
    bool _hasFired = false;
};
