#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class DrawList;

/// What the copies of a Texture share.
struct TextureData {
    struct Patch {
        Vec2Int topLeft;
        Bitmap pixels;
    };

    Vec2Int size{0};
    bool isTarget = false;
    std::vector<Patch> pending;  ///< Waiting for the next drawing that uses the texture.
    std::shared_ptr<SDL_Texture> onDevice;
};

/// A window and its graphics context; the Display's own. Failures throw std::runtime_error.
class Device {
public:
    /// Without a window to be seen.
    Device();
    Device(const std::string& title, Vec2Int size, bool vsync);

    SDL_Window* Window() const { return _window.get(); }
    Vec2Int OutputSize() const;
    bool HasVsync() const;

    /// Clears the target, or the window for an empty one, and draws the list's batches.
    void Draw(const DrawList& list, const Texture& target, Color background);
    void Present();
    Bitmap Read(const Texture& texture);

private:
    void Open(const std::string& title, Vec2Int size, uint32_t windowFlags, bool vsync);
    SDL_Texture* Upload(const Texture& texture);

    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<SDL_Renderer> _renderer;
};

}  // namespace engine
