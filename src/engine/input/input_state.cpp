/*
 * Holds what has been fed and turns it into a stable view once per frame, at the Input stage.
 * Feeding changes the fed values at once; Advance then copies them and works out the presses and
 * releases.
 */
#include "engine/input/input_state.h"

#include <utility>

#include "engine/core/service.h"
#include "engine/scene/stages.h"

namespace engine {

void ButtonState::Feed(bool down) {
    // Remembers a press even if the release follows before the next frame; a repeat adds nothing.
    wasStruck |= down && !isFedDown;
    isFedDown = down;
}

void ButtonState::Advance() {
    wentDown = std::exchange(wasStruck, false);
    // A tap between two frames gives `wentDown` and `held` now, then `wentUp` in the next frame. A
    // held key released and struck again between frames gives both flags at once.
    wentUp = held && (wentDown || !isFedDown);
    held = isFedDown || wentDown;
}

void PadState::Release() {
    for (ButtonState& button : buttons) {
        button.Feed(false);
    }
    fedAxes = {};
}

InputState::InputState() {
    ListDevices();
    Service<Stages>().On(Stage::Input, [this] { Advance(); });
}

ButtonState InputState::GameKey(Key key) const {
    const ButtonState& state = keys[key.Code()];
    return state.isTyped || textField.IsAlive() ? ButtonState() : state;
}

void InputState::Advance() {
    const bool isTyping = textField.IsAlive();
    if (!isTyping) {
        fed.keystrokes.clear();
        fed.composition.clear();
    }
    frame = fed;
    fed.wheel = 0;
    fed.keystrokes.clear();

    for (ButtonState& key : keys) {
        key.Advance();
        // A key pressed while typing stays hidden from the game after the field closes, until it
        // is struck afresh.
        key.isTyped = isTyping || (key.isTyped && !key.wentDown);
    }
    for (auto& [number, pad] : pads) {
        std::ranges::for_each(pad.buttons, &ButtonState::Advance);
        pad.axes = pad.fedAxes;
    }
    touches.Advance();
    ListDevices();
}

void InputState::ListDevices() {
    devices = {{DeviceKind::Keyboard}, {DeviceKind::Mouse}, {DeviceKind::Touchscreen}};
    for (const auto& [number, pad] : pads) {
        if (pad.isPlugged) {
            devices.push_back(InputDevice::Gamepad(number));
        }
    }
}

}  // namespace engine
