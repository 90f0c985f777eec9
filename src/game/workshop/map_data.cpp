#include "game/workshop/map_data.h"

#include "engine/text/utf8.h"

namespace {

constexpr size_t longestName = 25;

}  // namespace

MapData::MapData(services::MapRecord record) : MapRecord(std::move(record)), time(CreationTime().Date()) {
    name = std::string(Utf8::Prefix(name, longestName));
}

Path MapData::DownloadPath() const {
    std::string fileName = name + ".es3";
    std::ranges::replace_if(
        fileName, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; }, '_');
    return Path("DownloadMaps") / fileName;
}

int MapData::ClearPercent() const {
    return downloadCount <= 0 ? 0
                              : static_cast<int>(int64_t{100} * std::clamp(clearCount, 0, downloadCount) / downloadCount);
}
