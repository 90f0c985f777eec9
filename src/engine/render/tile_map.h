#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A grid of pictures, written as rows of characters, the top row first. Its bottom left corner lies at its
/// object. A space or a dot is an empty cell; any other character that the legend lacks is an error.
class TileMap : public Renderer {
public:
    std::vector<std::string> rows;
    std::map<std::string, Sprite> legend;
    Vec2 cellSize{1};
    Color color;

    static void Describe(Type<TileMap>& type);
    void Awake() override;
    Rect Bounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

    /// Cells count from the bottom left. Empty outside the grid.
    Sprite TileAt(Vec2Int cell) const;
    bool ContainsTile(const Sprite& tile) const;
    /// Every cell that shows one picture shows the other from now on.
    void SwapTile(const Sprite& from, const Sprite& to);

private:
    int _columns = 0;
};

}  // namespace engine
