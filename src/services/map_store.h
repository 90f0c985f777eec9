#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/net/http_request.h"
#include "engine/reflection/describe.h"
#include "services/service_error.h"

namespace services {

/// A shared map as the server holds it. Its texts come from other players: never take one for a path or
/// markup.
struct MapRecord {
    std::string objectId;
    std::string name;
    std::string creator;
    std::string creatorId;  ///< Empty for a guest's map.
    std::string fileId;
    std::string fileUrl;  ///< For `MapStore::StartDownload`, as is `iconUrl`.
    std::string iconId;
    std::string iconUrl;
    int64_t createdAt = 0;  ///< Seconds since 1970.
    int likeCount = 0;
    int downloadCount = 0;
    int clearCount = 0;
    int popularity = 0;
    float fastTime = 0;  ///< Seconds; 0 until someone has cleared it.
    std::string fastUser;
    bool recommend = false;

    static void Describe(engine::Type<MapRecord>& type);
    engine::DateTime CreationTime() const { return {createdAt * 1000}; }
};

/// Which maps to list. Every condition that is given must hold.
struct MapQuery {
    enum class Order { Latest, Popular };

    Order order = Order::Latest;
    int skip = 0;
    int limit = 100;  ///< At most 1000.
    bool recommendedOnly = false;
    std::optional<engine::DateTime> since;
    std::optional<std::string> name;  ///< Exactly this name.
    std::optional<std::string> creatorId;
    std::optional<std::string> search;  ///< The name or the creator contains this text.
};

struct MapUpload {
    enum class File { Map, Icon };

    std::string name;
    std::string map;   ///< The map file's bytes.
    std::string icon;  ///< A JPEG.
    /// Called on the main thread as each file goes out, the map first; a file's last report has sent ==
    /// total.
    std::function<void(File file, size_t sent, size_t total)> onProgress;
};

/// The shared maps. Every task throws ServiceError, and is cancelled with the routine that awaits it. The
/// server takes the creator, and the holder of a fastest time, from the login.
class MapStore {
public:
    /// Names the server, for each of the three that the settings leave empty.
    static void Initialize(const std::string& appId, const std::string& clientToken,
                           const std::string& serverUrl);

    static engine::Task<std::vector<MapRecord>> Find(MapQuery query);
    /// Stores the record and both files, or nothing. DuplicateName, BadName, TooLarge.
    static engine::Task<MapRecord> Upload(MapUpload upload);
    /// Removes the record and both files. NotCreator, LoginRequired.
    static engine::Task<> Delete(std::string objectId);

    /// Each gives the record as it then stands. Likes and downloads also set the popularity.
    static engine::Task<MapRecord> AddLike(std::string objectId);
    static engine::Task<MapRecord> AddDownload(std::string objectId);
    static engine::Task<MapRecord> AddClear(std::string objectId);
    /// A time that is slower than the record's changes nothing.
    static engine::Task<MapRecord> SubmitTime(std::string objectId, float seconds);

    /// The bytes of a record's file or icon, whole or not at all.
    static engine::Task<std::string> Download(std::string url);
    /// The same in two steps, so that a progress bar can follow the request; it should hold it weakly.
    static std::shared_ptr<engine::HttpRequest> StartDownload(const std::string& url);
    static engine::Task<std::string> FinishDownload(std::shared_ptr<engine::HttpRequest> request);
};

}  // namespace services
