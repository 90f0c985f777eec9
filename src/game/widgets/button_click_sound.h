#pragma once

#include "engine/ui/pointer.h"
#include "game/core/prelude.h"

/// Clicks when a pointer goes down on its object.
class ButtonClickSound : public Component, public IPointerDownHandler {
public:
    /// Silent in a scene without sound channels.
    static void Play();
    void OnPointerDown(const PointerEvent&) override { Play(); }
};
