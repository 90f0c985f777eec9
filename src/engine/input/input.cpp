/*
 * Answers the game's questions about input from InputState, using the values fixed at the start of
 * the frame rather than what has been fed since. Actions are looked up by name and evaluated over
 * every listed device.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/core/service.h"
#include "engine/input/action.h"
#include "engine/input/input_state.h"

namespace engine {

bool Input::IsKeyHeld(Key key) {
    return Service<InputState>().GameKey(key).held;
}

bool Input::WentDown(Key key) {
    return Service<InputState>().GameKey(key).wentDown;
}

bool Input::WentUp(Key key) {
    return Service<InputState>().GameKey(key).wentUp;
}

std::span<const Touch> Input::Touches() {
    return Service<InputState>().touches.Touches();
}

Vec2 Input::PointerPosition() {
    // The first touch wins over the stored pointer, which follows whichever finger or mouse moved
    // last.
    return Touches().empty() ? Service<InputState>().frame.pointer : Touches().front().position;
}

std::optional<Vec2> Input::HoverPosition() {
    const InputState::Snapshot& frame = Service<InputState>().frame;
    return frame.isHovering ? std::optional(frame.pointer) : std::nullopt;
}

float Input::Wheel() {
    return Service<InputState>().frame.wheel;
}

float Input::TakeWheel() {
    // Clears the frame's copy and leaves alone any notches already fed for the next frame.
    return std::exchange(Service<InputState>().frame.wheel, 0);
}

Vec2 Input::ActionValue(std::string_view action) {
    return Action::Named(action).ValueOn(Devices());
}

bool Input::ActionPressed(std::string_view action) {
    return Action::Named(action).WasPressedOn(Devices());
}

std::span<const InputDevice> Input::Devices() {
    return Service<InputState>().devices;
}

DeviceKind Input::LastUsed() {
    return Service<InputState>().frame.lastUsed;
}

}  // namespace engine
