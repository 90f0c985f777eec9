#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

/// A shared map, without its two files.
struct MapRecord {
    std::string objectId;
    std::string name;
    std::string creator;
    std::string creatorId;  ///< Empty for a guest's map.
    std::string fileId;
    std::string iconId;
    std::int64_t createdAt = 0;  ///< Seconds since 1970.
    std::int64_t likeCount = 0;
    std::int64_t downloadCount = 0;
    std::int64_t clearCount = 0;
    std::int64_t popularity = 0;
    double fastTime = 0;  ///< Zero until the first clear.
    std::string fastUser;
    bool recommend = false;
};

enum class MapOrder { Latest, Popular };

/// A page of the maps that meet every condition given.
struct MapQuery {
    MapOrder order = MapOrder::Latest;
    std::optional<std::string> name;
    std::optional<std::string> creatorId;
    std::optional<std::string> search;  ///< Taken literally; the name or the creator contains it.
    std::optional<std::int64_t> since;  ///< Created then or later.
    bool recommendedOnly = false;
    std::int64_t skip = 0;
    std::int64_t limit = 100;
};

}  // namespace server
