/*
 * Creates textures of a checked size and queues pixels for them. Update only appends to a pending
 * list in the shared data; it uploads nothing itself.
 */
#include "engine/render/texture.h"

#include <fmt/core.h>

#include "engine/core/value.h"
#include "engine/render/device.h"

namespace engine {

Texture::Texture(Bitmap pixels) : Texture(Blank(pixels.Size())) {
    Update(std::move(pixels));
}

Texture Texture::Blank(Vec2Int size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Bitmap::largestSide) {
        throw DataError(fmt::format("a texture cannot be {} x {} pixels", size.x, size.y));
    }
    Texture texture;
    texture._data = std::make_shared<TextureData>();
    texture._data->size = size;
    return texture;
}

Texture Texture::Target(Vec2Int size) {
    Texture texture = Blank(size);
    texture._data->isTarget = true;
    return texture;
}

Vec2Int Texture::Size() const {
    return _data ? _data->size : Vec2Int(0);
}

void Texture::Update(Bitmap pixels, Vec2Int topLeft) const {
    // Negative room means the pixels stick out: 32 placed at 40 in a width of 64 leaves -8.
    const Vec2Int room = Size() - topLeft - pixels.Size();
    if (!_data || std::min({topLeft.x, topLeft.y, room.x, room.y}) < 0) {
        throw std::out_of_range("the pixels do not fit into the texture");
    }
    // Pixels of full size cover everything queued before them, so the older entries are dropped.
    if (pixels.Size() == Size()) {
        _data->pending.clear();
    }
    _data->pending.push_back({topLeft, std::move(pixels)});
}

}  // namespace engine
