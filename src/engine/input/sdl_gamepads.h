#pragma once

#include <vector>

#include <SDL_events.h>

namespace engine {

/// The real gamepads. Each takes the lowest free number, so one that is plugged in again gets its player
/// back.
class SdlGamepads {
public:
    SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    ~SdlGamepads();

    void Handle(const SDL_Event& event);
    void DriveMotors();

private:
    struct Pad {
        SDL_GameController* controller;
        SDL_JoystickID instance;
        int number;
    };

    void Open(int deviceIndex);
    const Pad* Find(SDL_JoystickID instance) const;

    std::vector<Pad> _pads;
    bool _isAvailable;
    bool _wasRumbling = false;
};

}  // namespace engine
