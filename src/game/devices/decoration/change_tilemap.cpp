/*
 * Walks the two lists in step and swaps pair by pair; an object without a tile map is left alone.
 */
#include "game/devices/decoration/change_tilemap.h"

#include "engine/render/tile_map.h"

void ChangeTilemap::Describe(Type<ChangeTilemap>& type) {
    REFLECT(type, oriTileBase, replaceTileBase, ChangeTileBase);
}

void ChangeTilemap::ChangeTileBase() {
    auto* map = GetComponent<TileMap>();
    for (size_t index = 0; map && index < oriTileBase.size(); ++index) {
        // Throws if the second list is shorter.
        map->SwapTile(oriTileBase[index], replaceTileBase.at(index));
    }
}
