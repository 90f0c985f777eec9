/*
 * Holds the handlers that `Api` calls for maps, files and accounts. Each reads its input from the
 * query, the body or the path's identifier, passes it to a `MapStore` or `AccountStore` made for
 * that call, and turns the result into a `Response`. The handlers keep no state between calls;
 * what lasts is in the database. A `Refusal` thrown on the way leaves the handler at once, so the
 * checks come before the store's work.
 */
#include "server/api/handlers.h"

#include <chrono>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/db/database.h"
#include "server/http/query_string.h"
#include "server/store/account_store.h"
#include "server/store/map_store.h"

namespace server {
namespace {

using Json = nlohmann::json;

constexpr std::int64_t maxPageSize = 1000;
constexpr int ok = 200;
constexpr int created = 201;
constexpr int noContent = 204;

Response Reply(std::string json, int status = ok) {
    return {status, "application/json", std::move(json)};
}

// Returns the text with its surrounding quotes and with special characters escaped, so the
// template in `ToJson` must not add quotes around it. Text that is not valid UTF-8 makes `dump`
// throw.
std::string Quote(const std::string& text) {
    return Json(text).dump();
}

// Written straight out, because building a document first would be most of the cost of a list.
std::string ToJson(const MapRecord& map) {
    // Doubled braces print as single ones. The identifiers are placed between quotes without
    // escaping, so they must hold no quote or backslash; names go through `Quote`. Fields 4 and 5
    // each appear twice, as an id and as a path under /files.
    return fmt::format(
        R"({{"objectId":"{0}","name":{1},"creator":{2},"creatorId":"{3}","fileId":"{4}","fileUrl":"/files/{4}",)"
        R"("iconId":"{5}","iconUrl":"/files/{5}","createdAt":{6},"likeCount":{7},"downloadCount":{8},)"
        R"("clearCount":{9},"popularity":{10},"fastTime":{11},"fastUser":{12},"recommend":{13}}})",
        map.objectId, Quote(map.name), Quote(map.creator), map.creatorId, map.fileId, map.iconId,
        map.createdAt, map.likeCount, map.downloadCount, map.clearCount, map.popularity, map.fastTime,
        Quote(map.fastUser), map.recommend);
}

Json Profile(const Account& account) {
    return {
        {"userId", account.id}, {"username", account.username}, {"name", account.name}, {"avatarUrl", ""}};
}

Response Welcome(const Login& login, int status) {
    return Reply(Json{{"token", login.token}, {"account", Profile(login.account)}}.dump(), status);
}

template <class Value>
Value Field(const Call& call, const std::string& key) {
    // Broken JSON, a body that is not an object, a missing key and a value of the wrong type all
    // end in the same refusal. The body is parsed anew for each field, which suits the small
    // bodies of these routes.
    try {
        return Json::parse(call.request.body).at(key).get<Value>();
    } catch (const Json::exception&) {
        throw Refusal(reason::badRequest,
                      fmt::format("The body is not a JSON object with a valid '{}'.", key));
    }
}

std::string_view Token(const Call& call) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string_view header = call.request.authorization;
    // "Bearer abc" gives "abc". A missing header or another scheme gives an empty token, and the
    // comparison minds upper and lower case. The result is a view into the request.
    return header.starts_with(scheme) ? header.substr(scheme.size()) : "";
}

Account SignedIn(const Call& call) {
    return AccountStore(call.database).Authenticate(Token(call));
}

// A stale token is refused: taken for a guest's, it would make a map that its author could never delete.
Caller SignedInOrGuest(const Call& call) {
    return call.request.authorization.empty() ? Caller() : SignedIn(call);
}

Response Count(const Call& call, Counter counter) {
    return Reply(ToJson(MapStore(call.database).Raise(call.id, counter)));
}

}  // namespace

Response Health(const Call& call) {
    // The rows are not used: the query is there to throw, and so prevent the reply, when the
    // database cannot answer.
    call.database.Run("SELECT version FROM schema_version");
    return Reply(R"({"status":"ok"})");
}

Response ListMaps(const Call& call) {
    const QueryString parameters(call.request.query);
    MapQuery query{
        .order = parameters.Chooses("order", "popular", "latest") ? MapOrder::Popular : MapOrder::Latest,
        .name = parameters.Text("name"),
        .creatorId = parameters.Text("creatorId"),
        .search = parameters.Text("search"),
        .since = parameters.Number("since"),
        .recommendedOnly = parameters.Chooses("recommend", "true", "any"),
        .skip = parameters.Number("skip", INT32_MAX).value_or(0)};
    // Without a limit in the query, the default of `MapQuery` stays.
    query.limit = parameters.Number("limit", maxPageSize).value_or(query.limit);
    std::vector<std::string> maps;
    for (const MapRecord& map : MapStore(call.database).List(query)) {
        maps.push_back(ToJson(map));
    }
    // No maps give an empty array, not an error.
    return Reply(fmt::format(R"({{"maps":[{}]}})", fmt::join(maps, ",")));
}

Response UploadMap(const Call& call) {
    const QueryString parameters(call.request.query);
    const std::string_view body = call.request.body;
    // The map comes first and the picture fills the rest: with 1200 bytes and a `mapSize` of 1000,
    // the picture gets 200. The body's size is passed as the bound because `substr` throws for a
    // start past the end. Without the parameter the map is empty.
    const auto mapSize = parameters.Number("mapSize", body.size()).value_or(0);
    const Upload upload{.name = parameters.Text("name").value_or(""),
                        .map = body.substr(0, mapSize),
                        .icon = body.substr(mapSize),
                        .createdAt = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())};
    // The caller is resolved before `Publish` runs, so a refused token leaves nothing stored.
    return Reply(ToJson(MapStore(call.database).Publish(upload, SignedInOrGuest(call))), created);
}

Response DeleteMap(const Call& call) {
    MapStore(call.database).Delete(call.id, SignedIn(call));
    return {noContent};
}

Response CountLike(const Call& call) {
    return Count(call, Counter::Likes);
}

Response CountDownload(const Call& call) {
    return Count(call, Counter::Downloads);
}

Response CountClear(const Call& call) {
    return Count(call, Counter::Clears);
}

Response OfferTime(const Call& call) {
    const auto seconds = Field<double>(call, "time");
    return Reply(ToJson(MapStore(call.database).OfferTime(call.id, seconds, SignedInOrGuest(call))));
}

Response ReadFile(const Call& call) {
    StoredFile file = MapStore(call.database).ReadFile(call.id);
    return {ok, std::move(file.contentType), std::move(file.bytes)};
}

Response Register(const Call& call) {
    // Read in a statement of its own, so that a body lacking both fields is refused for the
    // username first.
    const auto username = Field<std::string>(call, "username");
    return Welcome(AccountStore(call.database).Register(username, Field<std::string>(call, "password")),
                   created);
}

Response SignIn(const Call& call) {
    const auto username = Field<std::string>(call, "username");
    return Welcome(AccountStore(call.database).SignIn(username, Field<std::string>(call, "password")), ok);
}

Response SignOut(const Call& call) {
    // Hands over the token itself, without `Authenticate` before it, unlike the other account
    // routes that need a login.
    AccountStore(call.database).SignOut(Token(call));
    return {noContent};
}

Response ReadProfile(const Call& call) {
    return Reply(Profile(SignedIn(call)).dump());
}

Response Rename(const Call& call) {
    // Comes first so that a bad token is refused before the body is parsed.
    const Account account = SignedIn(call);
    return Reply(
        Profile(AccountStore(call.database).Rename(account, Field<std::string>(call, "name"))).dump());
}

Response WriteSave(const Call& call) {
    // The body is passed on as raw bytes and is not parsed here.
    AccountStore(call.database).WriteSave(SignedIn(call), call.request.body);
    return {noContent};
}

Response ReadSave(const Call& call) {
    return {ok, "application/octet-stream", AccountStore(call.database).ReadSave(SignedIn(call))};
}

}  // namespace server
