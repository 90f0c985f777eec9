/*
 * Draws a grid of sprites from rows of text, one character a cell. `Awake` checks the characters
 * against the legend and measures the longest row, which `Bounds` and `Draw` take as the grid's
 * width, so it must run before them. Pictures are looked up in the legend at each draw, so
 * `SwapTile` changes them across the grid without touching the rows.
 */
#include "engine/render/tile_map.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

void TileMap::Describe(Type<TileMap>& type) {
    type.Base<Renderer>();
    REFLECT(type, rows, legend, cellSize, color, TileAt, ContainsTile, SwapTile);
}

void TileMap::Awake() {
    for (const std::string& row : rows) {
        for (const char symbol : row) {
            if (symbol != ' ' && symbol != '.' && !legend.contains({symbol})) {
                throw DataError(std::string("the legend lacks \"") + symbol + '"');
            }
        }
        _columns = std::max(_columns, static_cast<int>(row.size()));
    }
}

Rect TileMap::Bounds() const {
    return transform->Matrix().Bounds({{0, 0}, cellSize * Vec2(_columns, rows.size())});
}

void TileMap::Draw(DrawList& list, const Camera&) {
    const Rect visible = list.VisibleArea();
    const Vec2 grid(_columns, rows.size());
    // Rounding outwards keeps cells that are partly in view: with cells of 1, a view from 2.3 to
    // 5.1 draws columns 2 to 5.
    const Vec2Int first = glm::clamp(glm::floor(visible.min / cellSize), Vec2(0), grid);
    const Vec2Int last = glm::clamp(glm::ceil(visible.max / cellSize), Vec2(0), grid);
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) {
            list.AddSprite(TileAt({x, y}), {cellSize * Vec2(x, y), cellSize * Vec2(x + 1, y + 1)},
                           {.color = color});
        }
    }
}

Sprite TileMap::TileAt(Vec2Int cell) const {
    const size_t column = static_cast<size_t>(cell.x);
    // With 3 rows, y 0 reads row 2. A y of 3 or -1 wraps, being unsigned, to a row of at least 3,
    // so one test catches both ends.
    const size_t row = rows.size() - 1 - static_cast<size_t>(cell.y);
    if (row >= rows.size() || column >= rows[row].size()) {
        return {};
    }
    const auto found = legend.find({rows[row][column]});
    return found == legend.end() ? Sprite() : found->second;
}

bool TileMap::ContainsTile(const Sprite& tile) const {
    return std::ranges::any_of(legend, [&](const auto& entry) {
        return entry.second == tile && std::ranges::any_of(rows, [&](const std::string& row) {
                   return row.find(entry.first) != row.npos;
               });
    });
}

void TileMap::SwapTile(const Sprite& from, const Sprite& to) {
    for (auto& [symbol, tile] : legend) {
        if (tile == from) {
            tile = to;
        }
    }
}

}  // namespace engine
