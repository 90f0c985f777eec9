#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class Sprite;
struct SpriteData;

/// Where a picture lies on the graphics side.
struct Placement {
    Texture texture;
    Rect region{{0, 1}, {1, 0}};  ///< The texture coordinates of its bottom left and top right corners.
    bool isShared = false;        ///< The texture is a page of the atlas.
};

/// Keeps pictures rasterised at about the sizes at which they are drawn: `Service<Atlas>()`. Small ones share
/// pages, so that they batch; large ones get a texture each, of a bounded size. A large picture is rasterised
/// on a thread of its own, so that the several that a new scene shows take no longer than the slowest.
class Atlas {
public:
    static constexpr int pageSide = 2048;
    /// Every page is white here, so plain shapes batch with any of them.
    static constexpr Vec2 white{2.f / pageSide};

    /// Good until the next call. `scale` is screen pixels to each of the sprite's own. The pixels may still
    /// be on their way: they are in their texture after `Finish`.
    const Placement& Place(const Sprite& sprite, float scale);
    const Texture& FirstPage();
    /// Waits for the pictures that are being rasterised, and hands them to their textures; for before a
    /// drawing is submitted.
    void Finish();
    /// Releases what is no longer used; for the end of each drawing.
    void Sweep();
    /// The bytes that its textures take.
    size_t Memory() const;

private:
    struct Shelf {
        size_t page;
        Vec2Int next;
        int height;
    };

    /// Pixels on their way to a texture.
    struct Delivery {
        std::future<Bitmap> pixels;
        Texture texture;
        Vec2Int topLeft;
        Vec2Int size;
    };

    void AddPage();
    Shelf& ShelfFor(Vec2Int size);
    /// Finds room for a picture of this size; its pixels are then to go to `topLeft` in the texture.
    Placement Reserve(Vec2Int size, Vec2Int& topLeft);
    Placement Store(Bitmap pixels);
    Placement StoreLater(std::function<Bitmap()> rasterize, Vec2Int size);

    std::vector<Delivery> _deliveries;
    std::vector<Texture> _pages;
    std::vector<Shelf> _shelves;
    int _freeRow = 0;        ///< Of the last page.
    size_t _pagesInUse = 0;  ///< How many the first drawing after an emptying filled; 0 until then.
    std::vector<std::weak_ptr<SpriteData>> _shared;
    std::vector<std::weak_ptr<SpriteData>> _large;
    Placement _whole;
    int64_t _drawing = 0;
    std::string _scene;
};

}  // namespace engine
