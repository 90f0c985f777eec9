#include "engine/host/window_host.h"

#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/host/frame_pacer.h"
#include "engine/render/display.h"
#include "engine/scene/application.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void SetIcon(SDL_Window& window, Bitmap icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.Pixels().data(), icon.Width(), icon.Height(), 32, icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(&window, surface);
    SDL_FreeSurface(surface);
}

/// Whether the variable holds something; an empty one names no display either.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

SDL_Window& OpenWindow(const std::string& title) {
    constexpr const char* noDisplay =
        "there is no display to open a window on: set DISPLAY or WAYLAND_DISPLAY";
    // Checked before SDL looks, since its own search prints complaints of its own.
    const bool isDriverChosen = IsSet("SDL_VIDEODRIVER");
    if (!isDriverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        throw std::runtime_error(noDisplay);
    }
    // Where only an X display is named, SDL is kept to X. Otherwise, where it cannot be reached, SDL would
    // try Wayland, which complains of its own, and then fall back on a window that nobody can see.
    if (!isDriverChosen && !IsSet("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        // Video stays started for the device, which starts it again.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error("cannot open a window on the display " +
                                     std::string(SDL_getenv("DISPLAY")));
        }
    }
    Service<Display>().OpenWindow(title, App().screenSize);
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !isDriverChosen) {
        throw std::runtime_error(noDisplay);
    }
    SDL_Window& window = *Service<Display>().Window();
    SetIcon(window, Bitmap::FromSvg(Assets::Read("art/icon.svg")));
    return window;
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
    }
}

}  // namespace

WindowHost::WindowHost(Engine& engine, const std::string& title)
    : _engine(engine), _windowedSize(App().screenSize), _input(OpenWindow(title)) {
    App().urlOpener = OpenInBrowser;
    AudioMixer::OpenDevice();
}

void WindowHost::Run() {
    Display& display = Service<Display>();
    FramePacer pacer;
    Clock::time_point lastStart = Clock::now();
    Clock::time_point due = lastStart;
    while (!App().IsQuitting()) {
        // Sleeping comes before the events are read, so that a frame sees the newest input.
        std::this_thread::sleep_until(due);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            Handle(event);
        }
        if (App().IsPaused()) {
            AudioMixer::SilenceUntilNextFrame();
            Preferences::Save();
        }
        while (App().IsPaused() && !App().IsQuitting() && SDL_WaitEvent(&event)) {
            Handle(event);
            lastStart = Clock::now();
        }
        display.SyncSize();

        const FramePacer::Rates rates{App().targetFrameRate, display.RefreshRate(), display.HasVsync()};
        const Clock::time_point start = Clock::now();
        // Counting from when the frame was due makes up for oversleeping; a late frame starts a new count.
        const auto shortest = std::chrono::round<Clock::duration>(Seconds(FramePacer::ShortestFrame(rates)));
        due = (start - due < shortest / 4 ? due : start) + shortest;
        _engine.Frame(pacer.Smooth(Seconds(start - std::exchange(lastStart, start)).count(), rates));
        _input.AfterFrame();
    }
}

Path WindowHost::DefaultDataFolder(const std::string& application) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", application.c_str()),
                                                            SDL_free);
    if (!folder) {
        throw FileError(fmt::format("there is no folder for the player's files: {}", SDL_GetError()));
    }
    return folder.get();
}

void WindowHost::Handle(const SDL_Event& event) {
    _input.Handle(event);
    switch (event.type) {
        case SDL_QUIT:
            App().Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            App().SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) {
                ToggleFullScreen();
            }
            break;
    }
}

void WindowHost::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            App().hasFocus = true;
            [[fallthrough]];
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            App().SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            App().hasFocus = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            App().SetPaused(true);
            break;
    }
}

void WindowHost::ToggleFullScreen() {
    Display& display = Service<Display>();
    if (!display.IsFullScreen()) {
        SDL_GetWindowSize(display.Window(), &_windowedSize.x, &_windowedSize.y);
    }
    display.SetResolution(_windowedSize, !display.IsFullScreen());
}

}  // namespace engine
