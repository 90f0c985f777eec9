#include "engine/render/atlas.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/sprite_data.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// Every rasterised picture passes through one pixel format, which SDL keeps while a surface uses it and
/// frees with the last. Held from the main thread for good, it is never freed and made again on a
/// rasteriser's thread.
void HoldPixelFormat() {
    static const std::unique_ptr<SDL_PixelFormat, void (*)(SDL_PixelFormat*)> format(
        SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32), SDL_FreeFormat);
}

constexpr float sizesPerOctave = 4;
/// A raster serves from a little above its own size down to where skipped pixels would begin to show.
constexpr float mostStretch = 1.05f;
constexpr float mostShrink = 1.6f;
constexpr float mostPixels = 1.25e6f;
constexpr int mostSharedPixels = 600 * 600;
constexpr int longestSharedSide = 1024;
constexpr int shelfStep = 8;
constexpr int64_t idleDrawings = 600;
constexpr size_t sparePages = 1;
/// Below this a thread costs more than it saves.
constexpr int leastPixelsApart = 200 * 200;

float LargestScale(Vec2 size) {
    return std::min(std::sqrt(mostPixels / (size.x * size.y)), Atlas::pageSide / std::max(size.x, size.y));
}

}  // namespace

const Placement& Atlas::Place(const Sprite& sprite, float scale) {
    SpriteData& data = *sprite._data;
    if (data.texture) {
        _whole.texture = data.texture;
        return _whole;
    }
    const bool isVector = !data.svg.empty();
    const float largest = LargestScale(data.pixelSize);
    const float smallest = 2 / std::max(data.pixelSize.x, data.pixelSize.y);
    scale = isVector ? std::min(largest, std::max(smallest, scale)) : 1;
    for (SpriteData::Raster& raster : data.rasters) {
        if (scale <= raster.scale * mostStretch && raster.scale <= scale * mostShrink) {
            raster.lastUsed = _drawing;
            return raster.placement;
        }
    }

    if (isVector) {
        scale = std::min(
            largest, std::exp2(std::ceil(std::log2(scale / mostStretch) * sizesPerOctave) / sizesPerOctave));
    }
    const Vec2Int size =
        isVector ? glm::max(Vec2Int(glm::round(data.pixelSize * scale)), 1) : data.pixels.Size();
    const Placement placement =
        !isVector ? Store(data.pixels)
        : size.x * size.y < leastPixelsApart
            ? Store(data.Rasterize(size))
            : StoreLater([data = sprite._data, size] { return data->Rasterize(size); }, size);
    // A zoom would otherwise leave a trail of large textures behind.
    std::erase_if(data.rasters, [&](const SpriteData::Raster& raster) {
        return !raster.placement.isShared && raster.lastUsed < _drawing - 1;
    });
    (placement.isShared ? _shared : _large).push_back(sprite._data);
    // Sharpest first, so that a small raster is not stretched while a better one is at hand.
    const auto place =
        std::ranges::lower_bound(data.rasters, scale, std::greater(), &SpriteData::Raster::scale);
    return data.rasters.insert(place, {scale, placement, _drawing})->placement;
}

const Texture& Atlas::FirstPage() {
    if (_pages.empty()) {
        AddPage();
    }
    return _pages.front();
}

void Atlas::AddPage() {
    constexpr int whiteSide = 4;
    _pages.push_back(Texture::Blank(Vec2Int(pageSide)));
    _pages.back().Update(Bitmap(Vec2Int(whiteSide), Pixel::From(Color::White())));
    _freeRow = whiteSide;
}

Atlas::Shelf& Atlas::ShelfFor(Vec2Int size) {
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.next.x + size.x <= pageSide) {
            return shelf;
        }
    }
    if (_pages.empty() || _freeRow + height > pageSide) {
        AddPage();
    }
    _freeRow += height;
    return _shelves.emplace_back(Shelf{_pages.size() - 1, {0, _freeRow - height}, height});
}

Placement Atlas::Reserve(Vec2Int size, Vec2Int& topLeft) {
    topLeft = {0, 0};
    if (size.x * size.y > mostSharedPixels || std::max(size.x, size.y) > longestSharedSide) {
        return {Texture::Blank(size)};
    }
    // Its edge is repeated all round, so that filtering never reaches a neighbour.
    Shelf& shelf = ShelfFor(size + 2);
    topLeft = shelf.next;
    const Vec2 first = Vec2(shelf.next + 1) / float{pageSide};
    const Vec2 last = Vec2(shelf.next + 1 + size) / float{pageSide};
    shelf.next.x += size.x + 2;
    return {_pages[shelf.page], {{first.x, last.y}, {last.x, first.y}}, true};
}

Placement Atlas::Store(Bitmap pixels) {
    Vec2Int topLeft;
    const Placement placement = Reserve(pixels.Size(), topLeft);
    placement.texture.Update(
        placement.isShared ? pixels.Cropped({-1, -1}, pixels.Size() + 2) : std::move(pixels), topLeft);
    return placement;
}

Placement Atlas::StoreLater(std::function<Bitmap()> rasterize, Vec2Int size) {
    HoldPixelFormat();
    Vec2Int topLeft;
    const Placement placement = Reserve(size, topLeft);
    const auto deliver = [rasterize = std::move(rasterize), isShared = placement.isShared] {
        const Bitmap pixels = rasterize();
        return isShared ? pixels.Cropped({-1, -1}, pixels.Size() + 2) : pixels;
    };
    // Where no thread can be had, the picture is rasterised when it is waited for.
    _deliveries.push_back({std::async(std::launch::async | std::launch::deferred, deliver), placement.texture,
                           topLeft, placement.isShared ? size + 2 : size});
    return placement;
}

void Atlas::Finish() {
    for (Delivery& delivery : _deliveries) {
        try {
            delivery.texture.Update(delivery.pixels.get(), delivery.topLeft);
        } catch (const std::exception& error) {
            // As where a picture is rasterised at once, the drawing goes on without it.
            Log::Error("A picture cannot be rasterised: {}", error.what());
            delivery.texture.Update(Bitmap(delivery.size), delivery.topLeft);
        }
    }
    _deliveries.clear();
}

void Atlas::Sweep() {
    Finish();
    const int64_t oldestKept = _scene == Scenes::ActiveName() ? _drawing - idleDrawings : _drawing;
    _scene = Scenes::ActiveName();
    std::erase_if(_large, [&](const std::weak_ptr<SpriteData>& holder) {
        const auto data = holder.lock();
        if (data) {
            std::erase_if(data->rasters, [&](const SpriteData::Raster& raster) {
                return !raster.placement.isShared && raster.lastUsed < oldestKept;
            });
        }
        return !data || std::ranges::all_of(data->rasters,
                                            [](const auto& raster) { return raster.placement.isShared; });
    });

    // Shelves cannot give space back, so an overgrown atlas is emptied, and fills again with what is drawn.
    if (_pagesInUse == 0) {
        _pagesInUse = _pages.size();
    } else if (_pages.size() > _pagesInUse + sparePages) {
        for (const auto& holder : _shared) {
            if (const auto data = holder.lock()) {
                std::erase_if(data->rasters, [](const auto& raster) { return raster.placement.isShared; });
            }
        }
        _shared.clear();
        _shelves.clear();
        _pages.clear();
        _pagesInUse = 0;
    }
    _whole = {};
    ++_drawing;
}

size_t Atlas::Memory() const {
    std::vector<const SpriteData*> counted;
    size_t pixels = _pages.size() * pageSide * pageSide;
    for (const auto& holder : _large) {
        const auto data = holder.lock();
        if (data && std::ranges::count(counted, data.get()) == 0) {
            counted.push_back(data.get());
            for (const SpriteData::Raster& raster : data->rasters) {
                const Vec2Int size = raster.placement.texture.Size();
                pixels += raster.placement.isShared ? 0 : size.x * size.y;
            }
        }
    }
    return pixels * sizeof(Pixel);
}

}  // namespace engine
