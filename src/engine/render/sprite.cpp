/*
 * Loads named SVG pictures, wraps bitmaps and textures as sprites, and answers for their size,
 * bounds and opacity. The first use of a name reads the file and its root tag and puts the result
 * in a map held by a service; later uses share that entry. Pixels are made only on request, by
 * drawing the SVG, copying the bitmap or reading the texture back from the display. Getters go
 * through Data(), which gives an empty sprite a constant blank record, so they need no null check.
 */
#include "engine/render/sprite.h"

#include <charconv>
#include <map>

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/service.h"
#include "engine/render/display.h"
#include "engine/render/sprite_data.h"

namespace engine {
namespace {

struct NamedSprites {
    std::map<std::string, std::shared_ptr<SpriteData>, std::less<>> byName;
};

// Its default pixels per unit are not zero, so Size() of an empty sprite comes out as 0 and not as
// NaN.
const SpriteData noSprite;

std::string FileOf(std::string_view name) {
    return fmt::format("art/{}.svg", name);
}

/// Leaves the numbers as they are where the tag lacks the attribute.
bool ReadAttribute(std::string_view tag, std::string_view name, std::initializer_list<float*> numbers) {
    // The leading space and the trailing quote match whole names only: a search for width passes
    // over stroke-width.
    const std::string start = fmt::format(" {}=\"", name);
    size_t at = tag.find(start);
    if (at == tag.npos) {
        return false;
    }
    at += start.size();
    for (float* number : numbers) {
        // The clamp turns "nothing left" into an empty range, which from_chars reports as an
        // error. Text after the last number wanted is ignored, so "64px" reads as 64.
        at = std::min(tag.find_first_not_of(" ,", at), tag.size());
        const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), *number);
        if (error != std::errc()) {
            throw DataError(fmt::format("{} needs {} number(s)", name, numbers.size()));
        }
        at = end - tag.data();
    }
    return true;
}

void ReadRoot(SpriteData& data) {
    // ReadAttribute looks for a space before the name, so an attribute on a line of its own would
    // otherwise be missed.
    std::ranges::replace_if(
        data.svg, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    const size_t start = data.svg.find("<svg");
    // Where the root tag is missing, start is npos and this search fails as well, so one check
    // covers both cases.
    data.endOfRoot = data.svg.find('>', start);
    if (data.endOfRoot == std::string::npos) {
        throw DataError("it is no SVG picture");
    }
    const std::string tag = data.svg.substr(start, data.endOfRoot - start);
    Vec2 origin;
    Vec2& size = data.pixelSize;
    Border& border = data.border;
    // The order matters: width and height overwrite the size from the view box. A view box of 64 x
    // 32 with a width of 128 gives 128 x 32.
    const bool hasViewBox = ReadAttribute(tag, "viewBox", {&origin.x, &origin.y, &size.x, &size.y});
    ReadAttribute(tag, "width", {&size.x});
    ReadAttribute(tag, "height", {&size.y});
    ReadAttribute(tag, "data-pivot", {&data.pivot.x, &data.pivot.y});
    ReadAttribute(tag, "data-border", {&border.left, &border.bottom, &border.right, &border.top});
    ReadAttribute(tag, "data-ppu", {&data.pixelsPerUnit});
    // Phrased as a negation so that NaN is refused too.
    if (!(size.x >= 1 && size.y >= 1 && data.pixelsPerUnit > 0)) {
        throw DataError("it has no size");
    }
    // Without a view box, Rasterize would change the canvas but not scale the drawing. The
    // insertion moves the end of the tag, so that is looked up again.
    if (!hasViewBox) {
        data.svg.insert(data.endOfRoot, fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y));
        data.endOfRoot = data.svg.find('>', start);
    }
}

std::shared_ptr<SpriteData> Unnamed(Vec2Int size, Vec2 pivot, float pixelsPerUnit) {
    return std::make_shared<SpriteData>(
        SpriteData{.pixelSize = Vec2(size), .pivot = pivot, .pixelsPerUnit = pixelsPerUnit});
}

}  // namespace

Bitmap SpriteData::Rasterize(Vec2Int size) const {
    // Later attributes win. Stretching to whole pixels leaves no half-covered row, which would show as a
    // seam.
    std::string sized = svg;
    sized.insert(endOfRoot,
                 fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y));
    return Bitmap::FromSvg(sized);
}

Sprite::Sprite(std::string_view name) {
    auto& known = Service<NamedSprites>().byName;
    if (const auto found = known.find(name); found != known.end()) {
        _data = found->second;
        return;
    }
    if (!Exists(name)) {
        throw DataError(fmt::format("there is no picture \"{}\"", name));
    }
    _data = std::make_shared<SpriteData>(
        SpriteData{.name = std::string(name), .svg = Assets::Read(FileOf(name))});
    try {
        ReadRoot(*_data);
    } catch (const DataError& error) {
        throw error.In(FileOf(name));
    }
    // Entered only once the root has been read, so a picture that fails is tried afresh next time.
    known.emplace(name, _data);
}

Sprite::Sprite(Bitmap pixels, Vec2 pivot, float pixelsPerUnit) {
    if (!pixels.IsEmpty()) {
        _data = Unnamed(pixels.Size(), pivot, pixelsPerUnit);
        _data->pixels = std::move(pixels);
    }
}

Sprite::Sprite(const Texture& texture, Vec2 pivot, float pixelsPerUnit) {
    if (texture) {
        _data = Unnamed(texture.Size(), pivot, pixelsPerUnit);
        _data->texture = texture;
    }
}

bool Sprite::Exists(std::string_view name) {
    return Assets::Exists(FileOf(name));
}

const SpriteData& Sprite::Data() const {
    return _data ? *_data : noSprite;
}

const std::string& Sprite::Name() const {
    return Data().name;
}

Vec2 Sprite::PixelSize() const {
    return Data().pixelSize;
}

float Sprite::PixelsPerUnit() const {
    return Data().pixelsPerUnit;
}

Vec2 Sprite::Size() const {
    return PixelSize() / PixelsPerUnit();
}

Vec2 Sprite::Pivot() const {
    return Data().pivot;
}

Rect Sprite::Bounds() const {
    return {-Pivot() * Size(), (1.f - Pivot()) * Size()};
}

Border Sprite::GetBorder() const {
    return Data().border;
}

Bitmap Sprite::ToBitmap() const {
    if (Data().texture) {
        return Service<Display>().Read(_data->texture);
    }
    // Rounds up, so a width of 63.5 pixels becomes 64.
    return Data().svg.empty() ? Data().pixels : _data->Rasterize(Vec2Int(glm::ceil(PixelSize())));
}

float Sprite::AlphaAt(Vec2 point) const {
    if (!_data || !Rect{Vec2(0), Vec2(1)}.Contains(point)) {
        return 0;
    }
    Bitmap& pixels = _data->pixels;
    // An SVG's pixels are kept in the shared data for later calls. A texture is read back each
    // time, since its content may have changed.
    if (pixels.IsEmpty() || _data->texture) {
        pixels = ToBitmap();
    }
    // Rows count from the top, so y is turned over. A y of 0 lands on the height itself, and the
    // clamp brings 64 back to 63.
    const Vec2Int at = glm::min(Vec2Int(Vec2(point.x, 1 - point.y) * Vec2(pixels.Size())), pixels.Size() - 1);
    return pixels.At(at.x, at.y).ToColor().a;
}

void Sprite::Read(const Value& value, Reader&) {
    *this = value.IsNull() ? Sprite() : Sprite(value.AsString());
}

Value Sprite::Write() const {
    return _data ? Value(Name()) : Value();
}

}  // namespace engine
