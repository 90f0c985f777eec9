/*
 * Decodes, encodes, scales and crops pictures, leaving the file formats to SDL. What is loaded
 * ends up as tightly packed RGBA rows, top row first, and encoding lends those same pixels to SDL
 * without a copy. Failures to decode or encode are thrown as DataError, and owning pointers free
 * the surfaces on that path too.
 */
#include "engine/render/bitmap.h"

#include <functional>
#include <memory>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/value.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

// The stream only points at the bytes, which must stay alive until loading ends.
SDL_RWops* Open(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Takes ownership of the surface. Null, which a failed load returns, ends in the DataError below.
Bitmap Take(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) {
        throw DataError(fmt::format("the picture cannot be read: {}", SDL_GetError()));
    }
    Bitmap bitmap({rgba->w, rgba->h});
    // A surface's rows may be padded to `pitch`, while the bitmap's follow one another directly.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Pixels().data(), rgba->w * sizeof(Pixel));
    return bitmap;
}

int64_t BigEndian(std::string_view bytes, size_t at, size_t length) {
    if (at + length > bytes.size()) {
        throw DataError("the picture is cut short");
    }
    int64_t number = 0;
    for (const char byte : bytes.substr(at, length)) {
        // Without the cast, a byte such as 0xFF would be negative where char is signed, and spoil
        // the higher bits. The bytes 01 02 give 258.
        number = number << 8 | static_cast<uint8_t>(byte);
    }
    return number;
}

// Walks the segments after the two opening bytes up to a frame header, which holds the height and
// width. Where the data ends too soon, `BigEndian` throws.
int64_t LongerJpegSide(std::string_view bytes) {
    constexpr int fill = 0xFF;
    size_t at = 2;
    while (BigEndian(bytes, at, 1) == fill) {
        const int64_t marker = BigEndian(bytes, at + 1, 1);
        const bool isFrame = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        const bool hasLength = marker >= 0xC0 && (marker < 0xD0 || marker > 0xD9);
        if (isFrame) {
            return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        }
        if (!hasLength) {
            break;
        }
        // A length counts its own two bytes but not the marker's: with a length of 16, the next
        // segment is 18 bytes on. A repeated 0xFF is padding, passed one byte at a time.
        at += marker == fill ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    throw DataError("the picture is damaged");
}

std::string Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    if (bitmap.IsEmpty()) {
        throw DataError("an empty picture cannot be encoded");
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(), bitmap.Height(), 32,
                              bitmap.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    // The savers are told not to close the stream, so it gets no `close`, and only its memory is
    // freed here.
    const Stream stream(SDL_AllocRW(), SDL_FreeRW);
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    if (!surface || save(surface.get(), stream.get()) != 0) {
        throw DataError(fmt::format("the picture cannot be encoded: {}", SDL_GetError()));
    }
    return bytes;
}

/// Scales the rows to `width` with a tent filter and returns them as columns, so two passes scale a picture.
Bitmap ScaleAndTranspose(const Bitmap& source, int width) {
    Bitmap result({source.Height(), width});
    const float step = static_cast<float>(source.Width()) / width;
    // Enlarging blends neighbouring pixels; shrinking widens the reach so that no source pixel is
    // skipped. From 8 pixels to 2, step and reach are 4, and the first result pixel, centred at
    // 1.5, draws on pixels 0 to 5.
    const float reach = std::max(step, 1.f);
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const float center = (x + 0.5f) * step - 0.5f;
            const int last = std::min(static_cast<int>(center + reach), source.Width() - 1);
            Color sum = Color::Clear();
            float weights = 0;
            for (int i = std::max(static_cast<int>(std::ceil(center - reach)), 0); i <= last; ++i) {
                const Color color = source.At(i, y).ToColor();
                const float weight = 1 - std::abs(i - center) / reach;
                // Colours count by their alpha, so that clear pixels do not tint their neighbours.
                sum = sum + color.WithAlpha(1) * (color.a * weight);
                weights += weight;
            }
            if (sum.a > 0) {
                // Dividing by the weights really used keeps the edges solid, where the filter
                // hangs over the side.
                result.At(y, x) = Pixel::From((sum * (1 / sum.a)).WithAlpha(sum.a / weights));
            }
        }
    }
    return result;
}

}  // namespace

Pixel Pixel::From(Color color) {
    const auto byte = [](float channel) {
        // NaN fails the comparison and gives 0, as negatives do. The half rounds: 0.25 gives
        // 64.25, stored as 64.
        return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Pixel Pixel::Straightened() const {
    // Undoes a multiplication by alpha: 32 at alpha 128 becomes 64. Alpha 0 cannot be divided by,
    // and 255 changes nothing.
    return a == 0 || a == 255 ? *this : From((ToColor() * (255.f / a)).WithAlpha(a / 255.f));
}

Bitmap::Bitmap(Vec2Int size, Pixel fill) : _size(size) {
    if (std::min(size.x, size.y) < 0 || std::max(size.x, size.y) > largestSide) {
        throw DataError(fmt::format("a picture cannot be {} x {} pixels", size.x, size.y));
    }
    _pixels.assign(static_cast<size_t>(size.x) * size.y, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes, int sideLimit) {
    const bool isPng = bytes.starts_with("\x89PNG") && bytes.find("IHDR") == 12;
    if (!isPng && !bytes.starts_with("\xFF\xD8")) {
        throw DataError("the picture is neither JPEG nor PNG");
    }
    // Read from the header, so that an oversized picture is refused before its pixels are decoded.
    const int64_t side =
        isPng ? std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)) : LongerJpegSide(bytes);
    if (side > sideLimit) {
        throw DataError(fmt::format("the picture is too large: {} pixels across", side));
    }
    return Take(IMG_LoadTyped_RW(Open(bytes), SDL_TRUE, isPng ? "PNG" : "JPG"));
}

Bitmap Bitmap::FromSvg(std::string_view document) {
    return Take(IMG_LoadTyped_RW(Open(document), SDL_TRUE, "SVG"));
}

std::string Bitmap::EncodePng() const {
    return Encode(*this,
                  [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this, [&](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SaveJPG_RW(surface, out, 0, quality);
    });
}

Bitmap Bitmap::Resized(Vec2Int size) const {
    // The second pass turns the picture back: 640 x 480 reaches 320 x 240 by way of 480 x 320.
    return IsEmpty() ? Bitmap(size) : ScaleAndTranspose(ScaleAndTranspose(*this, size.x), size.y);
}

Bitmap Bitmap::Cropped(Vec2Int bottomLeft, Vec2Int size) const {
    Bitmap part(size);
    // `bottomLeft` counts from below, but rows from the top: in a picture 10 high, 3 rows from
    // height 2 begin at row 5.
    const int top = _size.y - bottomLeft.y - size.y;
    // An empty picture has no edge pixel to repeat, so the part keeps its default fill.
    for (int y = 0; y < size.y && !IsEmpty(); ++y) {
        for (int x = 0; x < size.x; ++x) {
            part.At(x, y) =
                At(std::clamp(bottomLeft.x + x, 0, _size.x - 1), std::clamp(top + y, 0, _size.y - 1));
        }
    }
    return part;
}

}  // namespace engine
