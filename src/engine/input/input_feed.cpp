/*
 * Writes the host's input into the fed side of InputState, where it waits until
 * InputState::Advance makes it visible to a frame. Keys and gamepad buttons go through
 * ButtonState::Feed, fingers and the mouse share one path into the touch tracker, and text is
 * queued as keystrokes. Presses, pointer input and the wheel also record which device was last
 * used. A gamepad must be connected before its other calls.
 */
#include "engine/input/input_feed.h"

#include <SDL_scancode.h>
#include <fmt/core.h>

#include "engine/core/service.h"
#include "engine/core/value.h"
#include "engine/input/input_state.h"

namespace engine {
namespace {

/// A stick that merely drifts does not count as using the gamepad.
constexpr float deliberateTilt = 0.5f;

InputState& State() {
    return Service<InputState>();
}

// Reads the fed state, since the frame's `held` does not yet know of a modifier pressed since the
// last frame.
bool IsEitherDown(SDL_Scancode left, SDL_Scancode right) {
    return State().keys[left].isFedDown || State().keys[right].isFedDown;
}

// An entry outlives its gamepad, so being in the map is not enough: it must also be plugged in.
PadState& Pad(int number) {
    const auto found = State().pads.find(number);
    if (found == State().pads.end() || !found->second.isPlugged) {
        throw DataError(fmt::format("gamepad {} is not connected", number));
    }
    return found->second;
}

void Point(DeviceKind device, int id, TouchPhase phase, Vec2 position) {
    InputState& state = State();
    state.touches.Add(id, phase, position);
    state.fed.pointer = position;
    // A finger ends hovering, and the next mouse event brings it back.
    state.fed.isHovering = device == DeviceKind::Mouse;
    state.fed.lastUsed = device;
}

}  // namespace

void InputFeed::KeyDown(Key key) {
    InputState& state = State();
    // Fed before the keystroke is built, so pressing Shift itself gives a keystroke with `shift`
    // set.
    state.keys[key.Code()].Feed(true);
    state.fed.lastUsed = DeviceKind::Keyboard;
    // While text is being composed, the keys belong to the composition and must not edit the field
    // as well. Otherwise a repeat adds another keystroke, though Feed does not count it as a new
    // press.
    if (state.fed.composition.empty()) {
        state.fed.keystrokes.push_back({.text = {},
                                        .key = key,
                                        .shift = IsEitherDown(SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT),
                                        .control = IsEitherDown(SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL)});
    }
}

void InputFeed::KeyUp(Key key) {
    State().keys[key.Code()].Feed(false);
}

void InputFeed::Text(std::string text) {
    // Committed text replaces the composition that led to it.
    State().fed.composition.clear();
    State().fed.keystrokes.push_back({.text = std::move(text), .key = {}});
}

void InputFeed::Compose(std::string text) {
    State().fed.composition = std::move(text);
}

void InputFeed::TouchDown(int id, Vec2 position) {
    Point(DeviceKind::Touchscreen, id, TouchPhase::Began, position);
}

void InputFeed::TouchMove(int id, Vec2 position) {
    Point(DeviceKind::Touchscreen, id, TouchPhase::Moved, position);
}

void InputFeed::TouchUp(int id, Vec2 position) {
    Point(DeviceKind::Touchscreen, id, TouchPhase::Ended, position);
}

void InputFeed::MouseDown(Vec2 position) {
    Point(DeviceKind::Mouse, Touch::mouseId, TouchPhase::Began, position);
}

void InputFeed::MouseMove(Vec2 position) {
    Point(DeviceKind::Mouse, Touch::mouseId, TouchPhase::Moved, position);
}

void InputFeed::MouseUp(Vec2 position) {
    Point(DeviceKind::Mouse, Touch::mouseId, TouchPhase::Ended, position);
}

void InputFeed::MouseLeave() {
    State().fed.isHovering = false;
}

void InputFeed::Wheel(float notches) {
    // Adds up: two events of one notch between frames read as 2.
    State().fed.wheel += notches;
    State().fed.lastUsed = DeviceKind::Mouse;
}

void InputFeed::ConnectPad(int pad) {
    State().pads[pad].isPlugged = true;
}

void InputFeed::DisconnectPad(int pad) {
    // Must come before the flag is cleared, because Pad throws for an unplugged gamepad. The entry
    // stays, so held buttons still get their `wentUp` in the next frame.
    Pad(pad).Release();
    Pad(pad).isPlugged = false;
}

void InputFeed::PadDown(int pad, PadButton button) {
    Pad(pad).buttons.at(static_cast<size_t>(button)).Feed(true);
    State().fed.lastUsed = DeviceKind::Gamepad;
}

void InputFeed::PadUp(int pad, PadButton button) {
    Pad(pad).buttons.at(static_cast<size_t>(button)).Feed(false);
}

void InputFeed::PadMove(int pad, PadAxis axis, float value) {
    Pad(pad).fedAxes.at(static_cast<size_t>(axis)) = std::clamp(value, -1.f, 1.f);
    // Tests the size of the tilt, so -0.6 counts and 0.5 does not.
    if (std::abs(value) > deliberateTilt) {
        State().fed.lastUsed = DeviceKind::Gamepad;
    }
}

// Gamepads stay connected, and keystrokes and wheel notches already queued are kept.
void InputFeed::ReleaseAll() {
    InputState& state = State();
    for (ButtonState& key : state.keys) {
        key.Feed(false);
    }
    for (auto& [number, pad] : state.pads) {
        pad.Release();
    }
    state.touches.CancelAll();
    state.fed.composition.clear();
}

}  // namespace engine
