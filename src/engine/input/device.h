/*
 * Names the input devices and the parts of a gamepad, for the feed, the actions and player pairing
 * alike.
 */
#pragma once

#include "engine/reflection/describe.h"

namespace engine {

enum class DeviceKind { Keyboard, Mouse, Touchscreen, Gamepad };
REFLECT_ENUM(DeviceKind, Keyboard, Mouse, Touchscreen, Gamepad)

struct InputDevice {
    DeviceKind kind = DeviceKind::Keyboard;
    int number = 0;  ///< Tells gamepads apart.

    static constexpr InputDevice Keyboard() { return {}; }
    static constexpr InputDevice Gamepad(int number) { return {DeviceKind::Gamepad, number}; }
    static void Describe(Type<InputDevice>& type);

    bool IsKeyboardOrGamepad() const { return kind == DeviceKind::Keyboard || kind == DeviceKind::Gamepad; }
    // Compares kind and number, which is how a paired gamepad is recognised.
    bool operator==(const InputDevice&) const = default;
};

// The order is shared with the SDL button table, and Right must stay last because it sizes
// PadState's array.
enum class PadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right };
REFLECT_ENUM(PadButton, A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right)

/// Each runs from -1 to 1; y points up.
enum class PadAxis { LeftX, LeftY, RightX, RightY };
// FeedAxis casts SDL's axis numbers straight to this order.
REFLECT_ENUM(PadAxis, LeftX, LeftY, RightX, RightY)

}  // namespace engine
