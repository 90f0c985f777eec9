/*
 * Connects SDL's game controllers to the engine: their events become InputFeed calls, and the
 * current rumble step is sent back to the motors. Each open controller is kept with SDL's instance
 * ID, by which later events find it, and with the engine's own number, by which the rest of the
 * input code knows it. Handle needs every controller event, since a gamepad's buttons and axes are
 * ignored until its added event has opened it.
 */
#include "engine/input/sdl_gamepads.h"

#include <utility>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/input/input_feed.h"
#include "engine/input/input_state.h"
#include "engine/input/rumble.h"

namespace engine {
namespace {

/// In the order of `PadButton`.
constexpr std::array buttons{SDL_CONTROLLER_BUTTON_A,
                             SDL_CONTROLLER_BUTTON_B,
                             SDL_CONTROLLER_BUTTON_X,
                             SDL_CONTROLLER_BUTTON_Y,
                             SDL_CONTROLLER_BUTTON_BACK,
                             SDL_CONTROLLER_BUTTON_START,
                             SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                             SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                             SDL_CONTROLLER_BUTTON_DPAD_UP,
                             SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                             SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                             SDL_CONTROLLER_BUTTON_DPAD_RIGHT};

void FeedButton(int pad, const SDL_ControllerButtonEvent& event) {
    // Buttons outside the table are ignored. The position found is the PadButton: the D-pad's up
    // is at index 8, as is PadButton::Up.
    if (const auto found = std::ranges::find(buttons, event.button); found != buttons.end()) {
        const auto feed = event.state == SDL_PRESSED ? InputFeed::PadDown : InputFeed::PadUp;
        feed(pad, static_cast<PadButton>(found - buttons.begin()));
    }
}

void FeedAxis(int pad, const SDL_ControllerAxisEvent& event) {
    // SDL numbers the triggers after the sticks, and PadAxis has no place for them.
    if (event.axis <= SDL_CONTROLLER_AXIS_RIGHTY) {
        const auto axis = static_cast<PadAxis>(event.axis);
        const float tilt = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
        // SDL's y points down, so it is negated. A raw -32768 comes out slightly beyond 1 in size,
        // which PadMove clamps.
        InputFeed::PadMove(pad, axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -tilt : tilt);
    }
}

Uint16 MotorSpeed(float strength) {
    return static_cast<Uint16>(Clamp01(strength) * SDL_MAX_UINT16);
}

}  // namespace

SdlGamepads::SdlGamepads() : _isAvailable(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    if (!_isAvailable) {
        Log::Warning("gamepads are not available: {}", SDL_GetError());
    }
}

SdlGamepads::~SdlGamepads() {
    // Controllers are closed while their subsystem is still running.
    for (const Pad& pad : _pads) {
        SDL_GameControllerClose(pad.controller);
    }
    if (_isAvailable) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void SdlGamepads::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index; for the others it is an instance ID.
            Open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const Pad* pad = Find(event.cdevice.which)) {
                InputFeed::DisconnectPad(pad->number);
                SDL_GameControllerClose(pad->controller);
                // Comes last, because `pad` points into this list and is no longer valid after the
                // erase.
                _pads.erase(_pads.begin() + (pad - _pads.data()));
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const Pad* pad = Find(event.cbutton.which)) {
                FeedButton(pad->number, event.cbutton);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const Pad* pad = Find(event.caxis.which)) {
                FeedAxis(pad->number, event.caxis);
            }
            break;
    }
}

void SdlGamepads::DriveMotors() {
    // Renewed every frame, so that the motors stop by themselves when the game stalls.
    constexpr Uint32 milliseconds = 100;
    const RumbleStep step = Service<Rumble>().Current();
    const bool isRumbling = step.low > 0 || step.high > 0;
    // The exchange stands first so that it runs every frame. In the first frame after a rumble it
    // is still true, so zero speeds are sent once and the motors stop without waiting out the 100
    // milliseconds.
    if (std::exchange(_wasRumbling, isRumbling) || isRumbling) {
        for (const Pad& pad : _pads) {
            SDL_GameControllerRumble(pad.controller, MotorSpeed(step.low), MotorSpeed(step.high),
                                     milliseconds);
        }
    }
}

void SdlGamepads::Open(int deviceIndex) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A controller may be announced more than once, and must not get a second number.
    if (Find(instance)) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("cannot open a gamepad: {}", SDL_GetError());
        return;
    }
    int number = 0;
    // Takes the lowest free number: with 0 and 2 plugged in, the new one is 1. A gamepad that
    // comes back can thus regain its number, and with it its pairing to a player.
    while (Service<InputState>().pads[number].isPlugged) {
        ++number;
    }
    _pads.push_back({controller, instance, number});
    InputFeed::ConnectPad(number);
}

// The pointer is good until `_pads` next changes.
const SdlGamepads::Pad* SdlGamepads::Find(SDL_JoystickID instance) const {
    const auto found = std::ranges::find(_pads, instance, &Pad::instance);
    return found == _pads.end() ? nullptr : &*found;
}

}  // namespace engine
