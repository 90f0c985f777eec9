#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/reflection/describe.h"

namespace engine {

class Bitmap;
class Texture;
struct SpriteData;

/// The edges of a nine-slice picture that do not stretch, in its own pixels.
struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Border&) const = default;
};

/// A picture: a cheap handle, known without a display. Data writes its path under art/ without the
/// extension, or null. An empty one has no size and draws nothing.
class Sprite {
public:
    static constexpr float defaultPixelsPerUnit = 100;

    Sprite() = default;
    /// Throws DataError where there is no such picture.
    Sprite(std::string_view name);
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    /// Small bitmaps, such as glyphs, share the atlas with the art, and so batch with it. Give a glyph a
    /// transparent margin of one pixel.
    explicit Sprite(Bitmap pixels, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = defaultPixelsPerUnit);
    /// Shows whatever the texture holds at the time of drawing.
    explicit Sprite(const Texture& texture, Vec2 pivot = {0.5f, 0.5f},
                    float pixelsPerUnit = defaultPixelsPerUnit);

    static bool Exists(std::string_view name);

    /// "drop/water"; empty for one made at run time.
    const std::string& Name() const;
    /// In its own pixels, which on a screen are reference pixels.
    Vec2 PixelSize() const;
    float PixelsPerUnit() const;
    /// In world units.
    Vec2 Size() const;
    /// 0..1 from the bottom left.
    Vec2 Pivot() const;
    /// In world units, around the pivot.
    Rect Bounds() const;
    Border GetBorder() const;

    /// Its pixels at its own size. For a texture's sprite this needs the display.
    Bitmap ToBitmap() const;
    /// The opacity at a point given as 0..1 from the bottom left; 0 outside.
    float AlphaAt(Vec2 point) const;

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    void Read(const Value& value, Reader& reader);
    Value Write() const;

private:
    friend class Atlas;

    const SpriteData& Data() const;

    std::shared_ptr<SpriteData> _data;
};

}  // namespace engine
