#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

struct SDL_Window;

namespace engine {

class Device;

/// Where the game is drawn: `Service<Display>()`. A host that wants a window opens one, and every frame is
/// then drawn and shown. Otherwise nothing is drawn until a picture is asked for, on an offscreen surface of
/// `App().screenSize`. Whatever finds that the machine cannot draw throws std::runtime_error.
class Display {
public:
    Display();
    ~Display();

    /// A resizable, high-DPI window, which from then on keeps `App().screenSize`. Call it before any drawing.
    void OpenWindow(const std::string& title, Vec2Int size, bool vsync = true);
    /// Null without a window.
    SDL_Window* Window() const;
    /// Whether showing a frame waits for the monitor.
    bool HasVsync() const;
    /// The monitor's frames a second; 0 where that is not known.
    int RefreshRate() const;
    /// Brings `App().screenSize` up to date with the window; for the host, after it has read the events.
    void SyncSize();

    /// The monitor's resolutions, the largest last; never empty.
    std::vector<Vec2Int> Resolutions() const;
    /// Full screen keeps the desktop's resolution. Without a window only `IsFullScreen` changes.
    void SetResolution(Vec2Int size, bool fullScreen);
    bool IsFullScreen() const { return _fullScreen; }

    /// Draws the scene as it now stands, without showing it.
    void Draw();
    /// Only lists what the screen would show, which is the processor's share of drawing.
    const DrawList& Compose();
    /// These two draw first, so they are right whether or not the host draws every frame.
    Bitmap ReadScreen();
    Bitmap Read(const Texture& texture);

    /// Of the latest drawing.
    int DrawCalls() const { return _drawCalls; }

private:
    Device& OpenDevice();
    void DrawTargets();
    void DrawInto(const Texture& screen);
    void Submit(const Texture& target, Color background);

    std::unique_ptr<Device> _device;
    DrawList _list;
    Texture _offscreen;
    bool _hasWindow = false;
    bool _fullScreen = false;
    int _drawCalls = 0;
};

}  // namespace engine
