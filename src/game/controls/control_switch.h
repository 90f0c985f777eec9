#pragma once

#include "game/core/prelude.h"

namespace engine {
class CanvasGroup;
}

class ControllerMovingEvent;

/// Turns the on-screen controls on at a touch or a click, and off at a key or a gamepad's button, when a hint
/// of the keys shows in their place. Their objects stay active, so that the first touch already counts.
class ControlSwitch : public Component {
public:
    Ref<ControllerMovingEvent> controls;
    Ref<CanvasGroup> touchGroup;
    Ref<CanvasGroup> hintGroup;
    std::array<Ref<SceneObject>, 3> formHints;  ///< In the order of `formsByButton`.

    static void Describe(Type<ControlSwitch>& type);
    void Start() override;
    void Update() override;

private:
    void Switch(bool toTouch);
};
