#pragma once

#include <memory>

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Connects a window's real devices to the run: keys, text, mouse, fingers, gamepads, rumble and the
/// clipboard. Make it after the Engine and the window, and end it before them.
class SdlInput {
public:
    explicit SdlInput(SDL_Window& window);
    ~SdlInput();

    /// Takes every event that the host polls, and ignores those that are not input.
    void Handle(const SDL_Event& event);
    /// Call it after each frame: it switches the input method, and drives the gamepads' motors.
    void AfterFrame();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
