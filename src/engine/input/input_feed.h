#pragma once

#include <string>

#include "engine/input/device.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace engine {

/// How a host (the window, the driver, a test) hands in input, between frames. It takes effect in the next
/// frame. Positions are pixels from the bottom left.
class InputFeed {
public:
    /// For a key that is down already, this is a repeat.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Text(std::string text);
    static void Compose(std::string text);

    static void TouchDown(int id, Vec2 position);
    static void TouchMove(int id, Vec2 position);
    static void TouchUp(int id, Vec2 position);

    static void MouseDown(Vec2 position);
    static void MouseMove(Vec2 position);
    static void MouseUp(Vec2 position);
    static void MouseLeave();
    static void Wheel(float notches);

    /// Gamepads go by any number from 0. Feeding one that is not connected throws DataError.
    static void ConnectPad(int pad);
    static void DisconnectPad(int pad);
    static void PadDown(int pad, PadButton button);
    static void PadUp(int pad, PadButton button);
    static void PadMove(int pad, PadAxis axis, float value);

    /// Lets go of every key, button, stick and finger.
    static void ReleaseAll();
};

}  // namespace engine
