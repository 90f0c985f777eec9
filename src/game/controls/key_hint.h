#pragma once

#include "engine/input/device.h"
#include "game/core/prelude.h"

namespace engine {
class Text;
}

/// Names an action's key, or its button while a gamepad is in use.
class KeyHint : public Component {
public:
    std::string action;
    Ref<Text> label;

    static void Describe(Type<KeyHint>& type);
    void Start() override { Show(); }
    void Update() override;

private:
    void Show();

    bool _showsPad = false;
};
