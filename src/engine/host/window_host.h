#pragma once

#include <string>

#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/input/sdl_input.h"

namespace engine {

class Engine;

/// Runs an engine in a window, in real time and with the real devices. Make it after the engine and before
/// the first scene, and end it first. Throws std::runtime_error where no window can be opened.
class WindowHost {
public:
    WindowHost(Engine& engine, const std::string& title);

    /// Returns when the player closes the window or the game quits. While the window is minimised, or the
    /// game is in the background, the game is paused and no frames run.
    void Run();

    /// The platform's folder for the player's files. Throws FileError.
    static Path DefaultDataFolder(const std::string& application);

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void ToggleFullScreen();

    Engine& _engine;
    Vec2Int _windowedSize;
    SdlInput _input;
};

}  // namespace engine
