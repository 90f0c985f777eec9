/*
 * Turns the head of a request into a `Plan`: the lane, the body limit and the function that will
 * answer it. `Api::Route` walks the `endpoints` table, lets `Match` compare the paths, and checks
 * the client for routes meant for the game. The handler itself runs later, when the plan's
 * function is called with the request.
 */
#include "server/api/api.h"

#include <algorithm>
#include <optional>

#include "server/api/handlers.h"
#include "server/secrets.h"
#include "server/store/map_store.h"

namespace server {
namespace {

constexpr std::size_t smallBody = 4 << 10;
constexpr std::size_t saveBody = 1 << 20;
// `UploadMap` receives the map and the picture in one body, so the limit is the sum of both.
constexpr std::size_t uploadBody = MapStore::maxMapSize + MapStore::maxIconSize;

/// Pages that browsers and monitors open cannot ask for the client token.
enum class Audience { Game, Anyone };

struct Endpoint {
    std::string_view method;
    std::string_view pattern;  ///< A star stands for an identifier.
    Response (*handler)(const Call&);
    Lane lane;
    // A route that leaves out the last two fields gets 4096 bytes and the client check, so opening
    // it to anyone has to be written out.
    std::size_t bodyLimit = smallBody;
    Audience audience = Audience::Game;
};

constexpr Endpoint endpoints[] = {
    {"GET", "/maps", ListMaps, Lane::Read},
    {"POST", "/maps", UploadMap, Lane::Write, uploadBody},
    {"DELETE", "/maps/*", DeleteMap, Lane::Write},
    {"POST", "/maps/*/likes", CountLike, Lane::Write},
    {"POST", "/maps/*/downloads", CountDownload, Lane::Write},
    {"POST", "/maps/*/clears", CountClear, Lane::Write},
    {"POST", "/maps/*/times", OfferTime, Lane::Write},
    {"GET", "/files/*", ReadFile, Lane::Read, smallBody, Audience::Anyone},
    {"POST", "/accounts", Register, Lane::Password},
    {"POST", "/login", SignIn, Lane::Password},
    {"DELETE", "/login", SignOut, Lane::Write},
    {"GET", "/account", ReadProfile, Lane::Read},
    {"PUT", "/account/name", Rename, Lane::Write},
    {"PUT", "/account/save", WriteSave, Lane::Write, saveBody},
    {"GET", "/account/save", ReadSave, Lane::Read},
    {"GET", "/health", Health, Lane::Read, smallBody, Audience::Anyone},
    {"GET", "/legal/pub-term", PrivacyTerms, Lane::Read, smallBody, Audience::Anyone},
    {"GET", "/legal/pub-term-user", UserTerms, Lane::Read, smallBody, Audience::Anyone},
};

/// When the path fits the pattern, gives what stands in for the star, if there is one.
std::optional<std::string> Match(std::string_view pattern, std::string_view path) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) {
        // An empty string means a match without an identifier, which differs from `nullopt`, no
        // match.
        return pattern == path ? std::optional<std::string>("") : std::nullopt;
    }
    if (!path.starts_with(pattern.substr(0, star))) {
        return std::nullopt;
    }
    const auto end = std::min(path.find_first_not_of("0123456789abcdef", star), path.size());
    if (end == star || path.substr(end) != pattern.substr(star + 1)) {
        return std::nullopt;
    }
    return std::string(path.substr(star, end - star));
}

}  // namespace

Plan Api::Route(const Request& head) const {
    bool pathExists = false;
    for (const Endpoint& endpoint : endpoints) {
        const auto id = Match(endpoint.pattern, head.path);
        pathExists |= id.has_value();
        // Goes on after a wrong method, since a later entry may have the same path, as GET and
        // POST on /maps do.
        if (!id || endpoint.method != head.method) {
            continue;
        }
        if (endpoint.audience == Audience::Game) {
            CheckClient(head);
        }
        // The table is static, so the reference to its entry stays valid, but this `Api` must
        // outlive the plan. The identifier is kept in the lambda because `Call` holds only a view
        // of it.
        return {endpoint.lane, endpoint.bodyLimit, [this, &endpoint, id = *id](const Request& request) {
                    return endpoint.handler({request, id, _database});
                }};
    }
    throw pathExists ? Refusal(reason::wrongMethod, "That path does not take this method.")
                     : Refusal(reason::notFound, "There is no such path.");
}

void Api::CheckClient(const Request& head) const {
    // An empty client token in the settings turns this check off; otherwise both the application
    // id and the token must agree.
    if (!_settings.clientToken.empty() &&
        !(head.appId == _settings.appId && SameSecret(head.clientToken, _settings.clientToken))) {
        throw Refusal(reason::unknownClient, "The application id or the client token is wrong.");
    }
}

}  // namespace server
