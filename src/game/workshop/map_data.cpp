/*
 * Turns a server record into the game's map and works out its clear rate.
 */
#include "game/workshop/map_data.h"

#include "engine/text/utf8.h"
#include "game/editor/map_paths.h"

MapData::MapData(services::MapRecord record) : MapRecord(std::move(record)), time(CreationTime().Date()) {
    name = std::string(Utf8::Prefix(name, MapPaths::longestName));
}

int MapData::ClearPercent() const {
    // 150 clears for 100 downloads are clamped to 100%; the 64-bit product cannot overflow.
    return downloadCount <= 0
               ? 0
               : static_cast<int>(int64_t{100} * std::clamp(clearCount, 0, downloadCount) / downloadCount);
}
