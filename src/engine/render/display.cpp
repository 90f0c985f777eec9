/*
 * Lists what the cameras and overlays show in one shared DrawList and submits it to a Device.
 * DrawInto first fills the cameras' target textures, then composes and submits the screen. Each
 * picture reuses _list, so it must be submitted before the next Reset. The device is the window's,
 * or an unseen one made on first need.
 */
#include "engine/render/display.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/overlays.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/stages.h"

namespace engine {

Display::Display() = default;
Display::~Display() = default;

void Display::OpenWindow(const std::string& title, Vec2Int size, bool vsync) {
    constexpr Vec2Int smallestWindow{480, 270};
    // A device made for offscreen drawing cannot be swapped for the window's, since uploaded
    // textures belong to its renderer.
    if (_device) {
        throw std::logic_error("the window must be opened before any drawing");
    }
    _device = std::make_unique<Device>(title, size, vsync);
    _hasWindow = true;
    SDL_SetWindowMinimumSize(Window(), smallestWindow.x, smallestWindow.y);
    SyncSize();
    // The callback keeps this, so the Display must live as long as the stage can run.
    Service<Stages>().On(Stage::Draw, [this] {
        Draw();
        _device->Present();
    });
}

Device& Display::OpenDevice() {
    if (!_device) {
        _device = std::make_unique<Device>();
    }
    return *_device;
}

SDL_Window* Display::Window() const {
    return _hasWindow ? _device->Window() : nullptr;
}

bool Display::HasVsync() const {
    return _hasWindow && _device->HasVsync();
}

int Display::RefreshRate() const {
    SDL_DisplayMode mode;
    const bool isKnown =
        _hasWindow && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Window()), &mode) == 0;
    return isKnown ? mode.refresh_rate : 0;
}

void Display::SyncSize() {
    if (_hasWindow) {
        App().screenSize = _device->OutputSize();
    }
}

std::vector<Vec2Int> Display::Resolutions() const {
    std::vector<Vec2Int> sizes;
    const int monitor = _hasWindow ? SDL_GetWindowDisplayIndex(Window()) : -1;
    // SDL lists the largest modes first, so counting down puts them last. Sizes that differ only
    // in refresh rate are added once.
    for (int i = monitor < 0 ? 0 : SDL_GetNumDisplayModes(monitor); i-- > 0;) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(monitor, i, &mode) == 0 &&
            std::ranges::count(sizes, Vec2Int(mode.w, mode.h)) == 0) {
            sizes.emplace_back(mode.w, mode.h);
        }
    }
    return sizes.empty() ? std::vector{App().screenSize} : sizes;
}

void Display::SetResolution(Vec2Int size, bool fullScreen) {
    if (_hasWindow &&
        SDL_SetWindowFullscreen(Window(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error("The screen mode cannot be changed: {}", SDL_GetError());
        return;
    }
    _fullScreen = fullScreen;
    if (_hasWindow && !fullScreen) {
        // The index is negative when SDL cannot tell the monitor; the first one then serves.
        const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(Window()), 0));
        SDL_SetWindowSize(Window(), size.x, size.y);
        SDL_SetWindowPosition(Window(), centered, centered);
    }
    SyncSize();
}

void Display::Draw() {
    // With a window _offscreen stays empty, which Device::Draw takes as the window itself.
    if (!_hasWindow && _offscreen.Size() != App().screenSize) {
        _offscreen = Texture::Target(App().screenSize);
    }
    DrawInto(_offscreen);
}

// Draws the frame again into a texture of its own, leaving the window as it is. DrawInto has
// opened the device by the time that it is read.
Bitmap Display::ReadScreen() {
    const Texture screen = Texture::Target(App().screenSize);
    DrawInto(screen);
    return _device->Read(screen);
}

Bitmap Display::Read(const Texture& texture) {
    if (!texture) {
        return {};
    }
    DrawTargets();
    return OpenDevice().Read(texture);
}

// Runs before the screen is drawn, so that sprites showing a camera's texture get this frame's
// picture. The count of draw calls starts afresh here.
void Display::DrawTargets() {
    _drawCalls = 0;
    for (const Camera* camera : Camera::All()) {
        if (camera->targetTexture) {
            _list.Reset(camera->PixelSize());
            Service<RendererList>().Draw(_list, *camera);
            Submit(camera->targetTexture, camera->background);
        }
    }
}

const DrawList& Display::Compose() {
    const Camera* camera = Camera::Main();
    _list.Reset(App().screenSize);
    if (camera) {
        Service<RendererList>().Draw(_list, *camera);
    }
    for (const Overlays::Painter& paint : Service<Overlays>().painters) {
        // A painter may leave these changed, so each one starts from the same state, in screen
        // pixels.
        _list.transform = {};
        _list.additive = false;
        paint(_list, camera ? camera->cullingMask : LayerMask::All());
    }
    Service<Atlas>().Finish();
    return _list;
}

void Display::DrawInto(const Texture& screen) {
    DrawTargets();
    Compose();
    const Camera* camera = Camera::Main();
    // Alpha 1 keeps the screen opaque whatever the camera's background holds.
    Submit(screen, camera ? camera->background.WithAlpha(1) : Color::Black());
    Service<Atlas>().Sweep();
}

void Display::Submit(const Texture& target, Color background) {
    Service<Atlas>().Finish();
    OpenDevice().Draw(_list, target, background);
    _drawCalls += static_cast<int>(_list.Batches().size());
}

}  // namespace engine
