/*
 * Draws DrawLists with SDL's renderer, into the window or a target texture, and reads textures
 * back as bitmaps. A Texture gets its SDL counterpart only when Upload first meets it, and Upload
 * also sends the pixel patches that wait in its TextureData. Colours on the device are
 * premultiplied: Upload and Clear convert to that form, and Read converts back.
 */
#include "engine/render/device.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/render/draw_list.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded, or the leak check would report whatever its own globals hold.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace engine {
namespace {

// The message comes from SDL_GetError, so call this directly after the SDL call that it checks,
// before another one can replace the error.
void Require(bool succeeded, std::string_view what) {
    if (!succeeded) {
        throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
    }
}

// The result is source + destination * (1 - source alpha): 40 with alpha 51 over 100 gives 40 + 80
// = 120. With alpha 0 the source is simply added, which DrawList's additive mode relies on.
void BlendPremultiplied(SDL_Texture* texture) {
    const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // SDL's last resort, its own software renderer, has no such mode: darker edges are better than no game.
    if (SDL_SetTextureBlendMode(texture, mode) != 0) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
}

void Clear(SDL_Renderer* renderer, Color color) {
    const Pixel pixel = Pixel::From(color).Premultiplied();
    SDL_SetRenderDrawColor(renderer, pixel.r, pixel.g, pixel.b, pixel.a);
    SDL_RenderClear(renderer);
}

}  // namespace

Device::Device() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority makes this win over an SDL_VIDEODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Open("", {1, 1}, SDL_WINDOW_HIDDEN, false);
}

Device::Device(const std::string& title, Vec2Int size, bool vsync) {
    Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, vsync);
}

void Device::Open(const std::string& title, Vec2Int size, uint32_t windowFlags, bool vsync) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "start the graphics");
    // A shared_ptr calls its deleter for a null pointer too, so a failed window still gives back
    // the SDL_InitSubSystem above.
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, windowFlags),
                  [](SDL_Window* window) {
                      SDL_DestroyWindow(window);
                      SDL_QuitSubSystem(SDL_INIT_VIDEO);
                  });
    Require(_window != nullptr, "open a window");
    SDL_Renderer* renderer = SDL_CreateRenderer(
        Window(), -1, SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    Require(renderer != nullptr, "draw");
    // The member is declared after _window, so it is destroyed before the window that it draws to.
    _renderer.reset(renderer, SDL_DestroyRenderer);
}

Vec2Int Device::OutputSize() const {
    Vec2Int size;
    SDL_GetWindowSizeInPixels(Window(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool Device::HasVsync() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

// Returns null for an empty texture, which SDL_SetRenderTarget takes as the window. Clearing a new
// target texture switches the render target, so callers must set their own target afterwards.
SDL_Texture* Device::Upload(const Texture& texture) {
    if (!texture) {
        return nullptr;
    }
    TextureData& data = *texture._data;
    if (!data.onDevice) {
        SDL_Texture* made = SDL_CreateTexture(
            _renderer.get(), SDL_PIXELFORMAT_RGBA32,
            data.isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, data.size.x, data.size.y);
        Require(made != nullptr, "make a texture");
        // A renderer that ends first takes its textures with it.
        data.onDevice.reset(made, [owner = std::weak_ptr(_renderer)](SDL_Texture* ended) {
            if (!owner.expired()) {
                SDL_DestroyTexture(ended);
            }
        });
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        BlendPremultiplied(made);
        if (data.isTarget) {
            SDL_SetRenderTarget(_renderer.get(), made);
            Clear(_renderer.get(), Color::Clear());
        }
    }
    for (TextureData::Patch& patch : data.pending) {
        // Converts in place, and the clear below drops the patch, so no pixel is multiplied twice.
        // Red 200 with alpha 51 becomes 40.
        for (Pixel& pixel : patch.pixels.Pixels()) {
            pixel = pixel.a == 255 ? pixel : pixel.Premultiplied();
        }
        const SDL_Rect area{patch.topLeft.x, patch.topLeft.y, patch.pixels.Width(), patch.pixels.Height()};
        SDL_UpdateTexture(data.onDevice.get(), &area, patch.pixels.Pixels().data(), area.w * sizeof(Pixel));
    }
    data.pending.clear();
    return data.onDevice.get();
}

void Device::Draw(const DrawList& list, const Texture& target, Color background) {
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
    constexpr int stride = sizeof(DrawList::Vertex);
    SDL_Renderer* renderer = _renderer.get();
    // Uploads come before the target is set, since Upload can switch it; the calls in the loop
    // below then only fetch finished textures.
    for (const DrawList::Batch& batch : list.Batches()) {
        Upload(batch.texture);
    }
    Require(SDL_SetRenderTarget(renderer, Upload(target)) == 0, "draw into a texture");
    Clear(renderer, background);

    for (const DrawList::Batch& batch : list.Batches()) {
        const Vec2Int min(glm::round(batch.clip.min));
        const Vec2Int max(glm::round(batch.clip.max));
        // The list's clips count from the bottom, SDL's from the top: y 100 to 300 on 720 rows
        // starts at 720 - 300 = 420 and is 200 high.
        const SDL_Rect clip{min.x, list.TargetSize().y - max.y, max.x - min.x, max.y - min.y};
        // A texture cannot be sampled while it is drawn into, so batches that show the target
        // itself are left out.
        if (batch.indexCount == 0 || SDL_RectEmpty(&clip) || batch.texture == target) {
            continue;
        }
        // SDL checks every vertex that it is handed, so it gets only the batch's own.
        const DrawList::Vertex& first = list.Vertices()[batch.firstVertex];
        SDL_RenderSetClipRect(renderer, &clip);
        // The batch's indices count from its own first vertex, as DrawList::Join stores them, so
        // the pointers start there too.
        SDL_RenderGeometryRaw(renderer, Upload(batch.texture), &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                              batch.vertexCount, &list.Indices()[batch.firstIndex], batch.indexCount,
                              sizeof(int));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
}

void Device::Present() {
    SDL_RenderPresent(_renderer.get());
}

// Needs a texture that is not empty. SDL reads pixels from the current render target, so any other
// texture is first drawn into a target copy; the copy is a target itself, which ends the recursion
// after one step.
Bitmap Device::Read(const Texture& texture) {
    if (!texture._data->isTarget) {
        const Texture copy = Texture::Target(texture.Size());
        DrawList list;
        list.Reset(texture.Size());
        list.AddSprite(Sprite(texture), {Vec2(0), Vec2(texture.Size())});
        Draw(list, copy, Color::Clear());
        return Read(copy);
    }
    Bitmap bitmap(texture.Size());
    Require(SDL_SetRenderTarget(_renderer.get(), Upload(texture)) == 0 &&
                SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Pixels().data(),
                                     bitmap.Width() * sizeof(Pixel)) == 0,
            "read a picture back");
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    for (Pixel& pixel : bitmap.Pixels()) {
        pixel = pixel.Straightened();
    }
    return bitmap;
}

}  // namespace engine
