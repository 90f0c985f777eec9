#pragma once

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
/// pages, so that they batch; large ones get a texture each, of a bounded size.
class Atlas {
public:
    static constexpr int pageSide = 2048;
    /// Every page is white here, so plain shapes batch with any of them.
    static constexpr Vec2 white{2.f / pageSide};

    /// Good until the next call. `scale` is screen pixels to each of the sprite's own.
    const Placement& Place(const Sprite& sprite, float scale);
    const Texture& FirstPage();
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

    void AddPage();
    Shelf& ShelfFor(Vec2Int size);
    Placement Store(Bitmap pixels);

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
