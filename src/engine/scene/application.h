#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {

/// What the game and the program that hosts it (a window, the driver, a test) tell each other: `App()`.
class Application {
public:
    Vec2Int screenSize{1280, 720};  ///< In pixels. Screen positions count from the bottom left.
    int targetFrameRate = 60;       ///< Zero or less: as fast as the display.
    bool hasFocus = true;
    /// Writes of the player's progress and preferences that have failed in this run. They fail quietly for
    /// their callers, so the game reads this to tell the player.
    int failedSaves = 0;
    /// And those that have worked.
    int goodSaves = 0;
    /// Set by a host that has a browser to hand; without one an address is only logged.
    std::function<void(const std::string&)> urlOpener;

    void OpenUrl(const std::string& url) const;

    bool IsPaused() const { return _paused; }
    /// The host calls this when the game goes to the background or comes back; the components are told.
    void SetPaused(bool paused);

    /// The host ends the run after this frame.
    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

private:
    bool _paused = false;
    bool _quitting = false;
};

Application& App();

}  // namespace engine
