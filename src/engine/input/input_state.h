#pragma once

#include <array>
#include <map>

#include "engine/input/device.h"
#include "engine/input/text_input.h"
#include "engine/input/touch_tracker.h"

namespace engine {

/// A key or a gamepad's button.
struct ButtonState {
    bool isFedDown = false;
    bool wasStruck = false;  ///< Since the last frame.
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    bool isTyped = false;  ///< A text field had this press, so the game does not get the rest of it.

    void Feed(bool down);
    void Advance();
};

struct PadState {
    bool isPlugged = false;
    std::array<ButtonState, static_cast<size_t>(PadButton::Right) + 1> buttons;
    std::array<float, static_cast<size_t>(PadAxis::RightY) + 1> fedAxes{};
    decltype(fedAxes) axes{};

    void Release();
};

/// The service behind `InputFeed`, `Input` and `TextInput`.
struct InputState {
    /// What the feed changes at once, and a frame sees as it was at its beginning.
    struct Snapshot {
        Vec2 pointer{0};
        bool isHovering = false;
        float wheel = 0;
        DeviceKind lastUsed = DeviceKind::Keyboard;
        std::vector<Keystroke> keystrokes;
        std::string composition;
    };

    InputState();
    /// The key as the game sees it.
    ButtonState GameKey(Key key) const;

    Snapshot fed;
    Snapshot frame;
    std::array<ButtonState, Key::count> keys;
    std::map<int, PadState> pads;
    TouchTracker touches;
    std::vector<InputDevice> devices;

    Handle textField;
    Rect caretArea;
    std::string clipboard;
    bool usesSystemClipboard = false;

private:
    void Advance();
    void ListDevices();
};

}  // namespace engine
