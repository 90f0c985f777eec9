#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/input/device.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace engine {

/// What the player does in this frame. Even the shortest press is held for one frame.
class Input {
public:
    /// While a text field has the keyboard (`TextInput`), every key reads as up, to actions too.
    static bool IsKeyHeld(Key key);
    static bool WentDown(Key key);
    static bool WentUp(Key key);

    /// In the order in which they began.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Where the mouse or the first finger is, or last was; in pixels from the bottom left.
    static Vec2 PointerPosition();
    /// Where the mouse is, while it is over the window and no finger has been used since.
    static std::optional<Vec2> HoverPosition();
    /// The wheel's notches in this frame; away from the player (scroll up, zoom in) is positive.
    static float Wheel();
    /// The same, and leaves none for those who ask later in the frame.
    static float TakeWheel();

    /// An action of config/input.json, from all devices. A button's value is (1, 0) while it is held.
    /// Throws DataError for a name that is not listed.
    static Vec2 ActionValue(std::string_view action);
    /// Whether one of the action's keys or buttons went down in this frame.
    static bool ActionPressed(std::string_view action);

    /// The keyboard, the mouse, the touch screen, then the connected gamepads by number.
    static std::span<const InputDevice> Devices();
    static DeviceKind LastUsed();
};

}  // namespace engine
