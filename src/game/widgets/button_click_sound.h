#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/selectable.h"
#include "game/core/prelude.h"

/// Clicks when a pointer goes down on its object, or a key works its control.
class ButtonClickSound : public Component, public IPointerDownHandler, public ISubmitHandler {
public:
    /// Silent in a scene without sound channels.
    static void Play();
    void OnPointerDown(const PointerEvent&) override { Play(); }
    void OnSubmitted() override { Play(); }
};
