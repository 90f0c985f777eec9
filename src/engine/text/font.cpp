/*
 * Looks up, measures and rasterizes typefaces through SDL_ttf. A Font is only an index into the
 * entries of the font list; its calls go to the shared Faces service, which opens the Face behind
 * that index on first use and keeps it. A Face measures with one handle at a fixed large size and
 * paints with another at the pixel size asked for. Advances and kerning are cached there as
 * fractions of the font size, while pictures are rendered anew on each call.
 */
#include "engine/text/font.h"

#include <array>
#include <memory>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/core/service.h"
#include "engine/text/glyph_image.h"

namespace engine {

namespace {

constexpr std::string_view fontList = "config/fonts.json";
/// The library measures in whole pixels, so metrics are taken at a size where that does not matter.
constexpr int measuringSize = 1024;
// Characters below this have their advances measured when the face opens and their kerning pairs
// kept in a flat table. Others go through a map for advances and get no kerning.
constexpr char32_t asciiCount = 128;

using OpenFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// One font file, opened on first use.
class Face {
public:
    // The same file is opened twice because size and hinting belong to the handle: the measurer
    // stays unhinted at measuringSize, so that painting at another size cannot disturb the
    // metrics.
    explicit Face(const Value& entry) : _measurer(Open(entry)), _painter(Open(entry)) {
        TTF_SetFontHinting(_measurer.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(_painter.get(), TTF_HINTING_LIGHT);
        for (char32_t character = 0; character < asciiCount; ++character) {
            _asciiAdvances[character] = Measure(character);
        }
    }

    bool HasGlyph(char32_t character) const { return TTF_GlyphIsProvided32(_measurer.get(), character) != 0; }

    float Advance(char32_t character) {
        if (character < asciiCount) {
            return _asciiAdvances[character];
        }
        const auto [place, isNew] = _advances.try_emplace(character);
        if (isNew) {
            place->second = Measure(character);
        }
        return place->second;
    }

    float Kerning(char32_t left, char32_t right) {
        if (left >= asciiCount || right >= asciiCount) {
            return 0;
        }
        // One slot for each ordered pair: A (65) before V (86) is at 65 * 128 + 86 = 8406. Empty
        // means not measured yet, which differs from a kerning of zero.
        std::optional<float>& kerning = _kernings[left * asciiCount + right];
        if (!kerning) {
            kerning = TTF_GetFontKerningSizeGlyphs32(_measurer.get(), left, right) / float{measuringSize};
        }
        return *kerning;
    }

    GlyphImage Rasterize(char32_t character, int pixelSize) {
        TTF_Font* font = _painter.get();
        // Changes the size only when it differs from the last one painted. The field starts at
        // measuringSize because Open uses that size.
        if (std::exchange(_paintedSize, pixelSize) != pixelSize) {
            TTF_SetFontSize(font, pixelSize);
        }
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
            TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
            &SDL_FreeSurface);
        int left = 0;
        int top = 0;
        if (!line || TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr) != 0) {
            return {};
        }
        // The library moves the pen to make room for ink that lies left of it or above the line.
        return Crop(*line, {std::max(0, -left), std::max(TTF_FontAscent(font), top)});
    }

private:
    static OpenFont Open(const Value& entry) {
        for (const Value& candidate : entry.At("files").AsArray()) {
            const Path file = Assets::Find(candidate.AsString()).value_or(candidate.AsString());
            if (TTF_Font* font = TTF_OpenFontIndex(file.c_str(), measuringSize, entry.At("face").AsInt())) {
                return {font, &TTF_CloseFont};
            }
        }
        throw DataError(fmt::format("{}: none of {} can be opened", fontList, entry.At("files").Dump()));
    }

    // Cuts the rendered line down to the box of its nonzero pixels. Rows run downwards but the
    // offset runs upwards: with the pen at row 20 and the ink ending before row 24, offset.y is
    // -4, so the glyph hangs below the baseline. Without ink, first stays past end, which gives
    // size zero and no coverage.
    static GlyphImage Crop(const SDL_Surface& line, Vec2Int pen) {
        const auto row = [&](int y) { return static_cast<const uint8_t*>(line.pixels) + y * line.pitch; };
        Vec2Int first{line.w, line.h};
        Vec2Int end{0};
        for (int y = 0; y < line.h; ++y) {
            for (int x = 0; x < line.w; ++x) {
                if (row(y)[x] != 0) {
                    first = glm::min(first, {x, y});
                    end = glm::max(end, {x + 1, y + 1});
                }
            }
        }
        GlyphImage image{glm::max(end - first, 0), {first.x - pen.x, pen.y - end.y}, {}};
        for (int y = first.y; y < end.y; ++y) {
            image.coverage.insert(image.coverage.end(), row(y) + first.x, row(y) + end.x);
        }
        return image;
    }

    float Measure(char32_t character) const {
        int advance = 0;
        TTF_GlyphMetrics32(_measurer.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return advance / float{measuringSize};
    }

    OpenFont _measurer;
    OpenFont _painter;
    int _paintedSize = measuringSize;
    std::array<float, asciiCount> _asciiAdvances{};
    std::array<std::optional<float>, asciiCount * asciiCount> _kernings{};
    std::unordered_map<char32_t, float> _advances;
};

class Faces {
public:
    Faces() : _faces(entries.size()) {
        if (TTF_Init() != 0) {
            throw std::runtime_error(fmt::format("Fonts cannot be used: {}", TTF_GetError()));
        }
    }
    ~Faces() {
        // Fonts must be closed before the library shuts down; left to the member's own
        // destruction, they would close after TTF_Quit.
        _faces.clear();
        TTF_Quit();
    }

    Face& At(int index) {
        std::unique_ptr<Face>& face = _faces.at(index);
        if (!face) {
            face = std::make_unique<Face>(entries[index].second);
        }
        return *face;
    }

    // Declared before _faces because the constructor sizes that vector from it. A Font's index is
    // a position in this list.
    const Value::Object& entries = Assets::Json(fontList).AsObject();

private:
    std::vector<std::unique_ptr<Face>> _faces;
};

}  // namespace

std::optional<Font> Font::Find(std::string_view name) {
    const Value::Object& entries = Service<Faces>().entries;
    for (Font font; font._index < std::ssize(entries); ++font._index) {
        if (font.Name() == name) {
            return font;
        }
    }
    return std::nullopt;
}

const std::string& Font::Name() const {
    return Service<Faces>().entries.at(_index).first;
}

bool Font::HasGlyph(char32_t character) const {
    return Service<Faces>().At(_index).HasGlyph(character);
}

float Font::Advance(char32_t character) const {
    return Service<Faces>().At(_index).Advance(character);
}

float Font::Kerning(char32_t left, char32_t right) const {
    return Service<Faces>().At(_index).Kerning(left, right);
}

GlyphImage Font::Rasterize(char32_t character, int pixelSize) const {
    return Service<Faces>().At(_index).Rasterize(character, pixelSize);
}

// An unknown name throws before the assignment, so the font keeps its old value.
void Font::Read(const Value& value, Reader&) {
    const std::optional<Font> found = Find(value.AsString());
    if (!found) {
        throw DataError(fmt::format("{} has no font \"{}\"", fontList, value.AsString()));
    }
    *this = *found;
}

Value Font::Write() const {
    return Name();
}

}  // namespace engine
