/*
 * Turns each operation on the shared maps into an HTTP exchange through Connection and reads the
 * JSON answers into records. Small exchanges use Connection::Call, and Change serves those that
 * post to one map and get its record back. Upload and the download functions hold the HttpRequest
 * themselves, so that its progress can be followed, and give it the timeout for transfers.
 */
#include "services/map_store.h"

#include <fmt/core.h>

#include "engine/reflection/reflect.h"
#include "services/connection.h"
#include "services/settings.h"

namespace services {

using namespace engine;
using enum Connection::Caller;

namespace {

// The server hangs up on a larger body, which would read as a broken connection.
constexpr size_t largestMap = 4 << 20;
constexpr size_t largestIcon = 1 << 20;

struct MapList {
    std::vector<MapRecord> maps;

    static void Describe(Type<MapList>& type) { REFLECT(type, maps); }
};

std::string ListPath(const MapQuery& query) {
    std::string path = fmt::format("/maps?order={}&skip={}&limit={}&recommend={}",
                                   query.order == MapQuery::Order::Popular ? "popular" : "latest", query.skip,
                                   query.limit, query.recommendedOnly ? "true" : "any");
    if (query.since) {
        // The server takes whole seconds: 1999 milliseconds become 1, and a time before 1970
        // becomes 0.
        path += fmt::format("&since={}", std::max<int64_t>(query.since->unixMilliseconds / 1000, 0));
    }
    for (const auto& [key, text] :
         {std::pair{"name", query.name}, {"creatorId", query.creatorId}, {"search", query.search}}) {
        // A condition that is set but empty is still sent. Encoding keeps an & or = in a player's
        // text from starting another parameter.
        if (text) {
            path += fmt::format("&{}={}", key, UrlEncode(*text));
        }
    }
    return path;
}

std::string MapPath(const std::string& objectId) {
    return "/maps/" + UrlEncode(objectId);
}

// The parameters must be values: callers return this task without awaiting it, so references to
// their temporaries would dangle once it resumes.
Task<MapRecord> Change(std::string path, Connection::Caller caller, std::string body = "") {
    co_return Connection::Parse<MapRecord>(co_await Connection::Call("POST", path, caller, body), "objectId");
}

/// Both files travel in one body, the map first.
void ReportProgress(const MapUpload& upload, size_t before, size_t sent) {
    // Both counts are positions in the joint body. With a map of 100 bytes and an icon of 50, a
    // step from 80 to 120 reports the map at 100 of 100, then the icon at 20 of 50. The next step
    // starts past the map, so the map's last report is not repeated.
    const size_t mapSize = upload.map.size();
    if (!upload.onProgress || sent <= before) {
        return;
    }
    if (before < mapSize) {
        upload.onProgress(MapUpload::File::Map, std::min(sent, mapSize), mapSize);
    }
    if (sent > mapSize) {
        upload.onProgress(MapUpload::File::Icon, sent - mapSize, upload.icon.size());
    }
}

}  // namespace

void MapRecord::Describe(Type<MapRecord>& type) {
    REFLECT(type, objectId, name, creator, creatorId, fileId, fileUrl, iconId, iconUrl, createdAt, likeCount,
            downloadCount, clearCount, popularity, fastTime, fastUser, recommend);
}

void MapStore::Initialize(const std::string& appId, const std::string& clientToken,
                          const std::string& serverUrl) {
    Settings& settings = Service<Settings>();
    // The pairs hold pointers so that the loop writes into the settings themselves. A value
    // already there wins, whether it came from the file or from an earlier call.
    for (const auto& [setting, given] : {std::pair{&settings.appId, &appId},
                                         {&settings.clientToken, &clientToken},
                                         {&settings.serverUrl, &serverUrl}}) {
        if (setting->empty()) {
            *setting = *given;
        }
    }
}

Task<std::vector<MapRecord>> MapStore::Find(MapQuery query) {
    co_return Connection::Parse<MapList>(co_await Connection::Call("GET", ListPath(query), Anyone), "maps")
        .maps;
}

Task<MapRecord> MapStore::Upload(MapUpload upload) {
    // Checked before anything is sent, with the same reason that the server's own "too_large" maps
    // to.
    if (upload.map.size() > largestMap || upload.icon.size() > largestIcon) {
        throw ServiceError(ServiceError::Reason::TooLarge, "The map or its icon is too large.");
    }
    // The body joins the two files without a separator, so mapSize is what tells where the icon
    // begins.
    HttpOptions options = Service<Connection>().Request(
        "POST", fmt::format("/maps?name={}&mapSize={}", UrlEncode(upload.name), upload.map.size()), Player);
    options.body = upload.map + upload.icon;
    options.timeout = Connection::transferSeconds;
    HttpRequest request(std::move(options));
    for (size_t reported = 0; !request.IsDone();) {
        // Waiting comes before reading the count, so the pass during which the request finishes
        // still reports its last bytes.
        co_await NextFrame();
        const size_t sent = request.BytesSent();
        ReportProgress(upload, std::exchange(reported, sent), sent);
    }
    co_return Connection::Parse<MapRecord>(co_await Connection::Receive(request), "objectId");
}

Task<> MapStore::Delete(std::string objectId) {
    co_await Connection::Call("DELETE", MapPath(objectId), Player);
}

Task<MapRecord> MapStore::AddLike(std::string objectId) {
    return Change(MapPath(objectId) + "/likes", Anyone);
}

Task<MapRecord> MapStore::AddDownload(std::string objectId) {
    return Change(MapPath(objectId) + "/downloads", Anyone);
}

Task<MapRecord> MapStore::AddClear(std::string objectId) {
    return Change(MapPath(objectId) + "/clears", Anyone);
}

Task<MapRecord> MapStore::SubmitTime(std::string objectId, float seconds) {
    // The login goes along here, unlike with the three counters above, and the body is an object
    // with the one key "time".
    return Change(MapPath(objectId) + "/times", Player, Value(Value::Object{{"time", seconds}}).Dump());
}

Task<std::string> MapStore::Download(std::string url) {
    co_return co_await FinishDownload(StartDownload(url));
}

std::shared_ptr<HttpRequest> MapStore::StartDownload(const std::string& url) {
    // A url that starts with a slash belongs to the server and gets its address in front; another
    // is used as it stands. The options are built without Connection::Request, so neither the
    // client token nor the login is sent to whatever host a record names.
    return std::make_shared<HttpRequest>(
        HttpOptions{.url = url.starts_with('/') ? Service<Connection>().Url() + url : url,
                    .timeout = Connection::transferSeconds,
                    .sizeLimit = largestMap});
}

// Taking the pointer by value keeps the request alive until the answer is in, even if the caller
// has dropped its own.
Task<std::string> MapStore::FinishDownload(std::shared_ptr<HttpRequest> request) {
    co_return co_await Connection::Receive(*request);
}

}  // namespace services
