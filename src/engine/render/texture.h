#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace engine {

struct TextureData;

/// Pixels on the graphics side that can change: a video's frames, or what a camera sees. Copies share them,
/// and the last copy frees them. It can be made without a display. Show one through `Sprite(texture)`.
class Texture {
public:
    Texture() = default;
    explicit Texture(Bitmap pixels);
    /// One whose pixels are all still to be given by `Update`.
    static Texture Blank(Vec2Int size);
    /// A transparent texture that a camera can draw into.
    static Texture Target(Vec2Int size);

    Vec2Int Size() const;
    /// Replaces the pixels from `topLeft` on. Throws where they do not fit.
    void Update(Bitmap pixels, Vec2Int topLeft = {0, 0}) const;

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Texture&) const = default;

private:
    friend class Device;
    std::shared_ptr<TextureData> _data;
};

}  // namespace engine
