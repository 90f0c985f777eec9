#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Four 8-bit channels.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// Channels are clamped to 0..1.
    static Pixel From(Color color);
    Color ToColor() const { return Color{1.f * r, 1.f * g, 1.f * b, 1.f * a} * (1 / 255.f); }
    /// Channel by channel, as fractions of 255.
    Pixel operator*(Pixel o) const { return {Times(r, o.r), Times(g, o.g), Times(b, o.b), Times(a, o.a)}; }
    Pixel Premultiplied() const { return *this * Pixel{a, a, a, 255}; }
    Pixel Straightened() const;
    bool operator==(const Pixel&) const = default;

private:
    static uint8_t Times(int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); }
};

/// A picture in memory, with straight alpha. Rows count from the top. It needs no display.
class Bitmap {
public:
    static constexpr int largestSide = 8192;

    Bitmap() = default;
    /// Throws DataError for a side that is negative or beyond `largestSide`.
    explicit Bitmap(Vec2Int size, Pixel fill = {});

    /// Reads a JPEG or PNG file's bytes. Throws DataError for anything else, and, before unpacking it, for a
    /// picture with a side beyond `sideLimit`.
    static Bitmap Decode(std::string_view bytes, int sideLimit = 4096);
    /// Draws an SVG document at its own size. Throws DataError.
    static Bitmap FromSvg(std::string_view document);
    /// These two throw DataError for an empty bitmap.
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality) const;

    Vec2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    bool IsEmpty() const { return _pixels.empty(); }
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    Pixel At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// Smoothly scaled, up or down.
    Bitmap Resized(Vec2Int size) const;
    /// A part, whose corner counts from the bottom left as screen positions do. Beyond the edges, the edge
    /// pixels repeat.
    Bitmap Cropped(Vec2Int bottomLeft, Vec2Int size) const;
    bool operator==(const Bitmap&) const = default;

private:
    Vec2Int _size{0};
    std::vector<Pixel> _pixels;
};

}  // namespace engine
