/*
 * Builds requests to the server, awaits the answers and turns failed exchanges into ServiceError.
 * Call chains the steps: Request makes the address with Url and adds the headers, then Receive
 * awaits the answer and gives its body, or throws what Refusal reads from it. The address comes
 * from the settings or, failing that, from a local server that is started at the first need and
 * then remembered.
 */
#include "services/connection.h"

#include <fmt/core.h>

#include "services/kept_login.h"
#include "services/settings.h"

namespace services {

using namespace engine;
using enum ServiceError::Reason;

namespace {

constexpr std::pair<std::string_view, ServiceError::Reason> refusals[] = {
    {"bad_request", BadRequest},
    {"bad_name", BadName},
    {"bad_password", BadPassword},
    {"login_required", LoginRequired},
    {"wrong_credentials", WrongCredentials},
    {"unknown_client", UnknownClient},
    {"not_creator", NotCreator},
    {"not_found", NotFound},
    {"duplicate_name", DuplicateName},
    {"username_taken", UsernameTaken},
    {"too_large", TooLarge},
    {"unavailable", Unavailable},
};

// The status decides only where the body explains nothing, because it is not JSON or its "error"
// is not in the table: a bare 503 gives Unavailable, a bare 404 BadAnswer.
ServiceError Refusal(const HttpResponse& response) {
    // A proxy in front of the server answers with pages of its own.
    const ServiceError unexplained(response.status >= 500 ? Unavailable : BadAnswer,
                                   fmt::format("the server answered with status {}", response.status));
    try {
        const Value answer = Value::Parse(response.body);
        for (const auto& [name, reason] : refusals) {
            if (answer.At("error").AsString() == name) {
                return {reason, answer.At("message").AsString()};
            }
        }
        return unexplained;
    } catch (const DataError&) {
        return unexplained;
    }
}

std::string WithoutClosingSlash(const std::string& url) {
    // For text of nothing but slashes the search gives npos, and npos + 1 wraps to 0, so the
    // result is empty.
    return url.substr(0, url.find_last_not_of('/') + 1);
}

}  // namespace

std::string Connection::Url() {
    if (const std::string& url = Service<Settings>().serverUrl; !url.empty()) {
        return WithoutClosingSlash(url);
    }
    if (_localUrl.empty()) {
        if (!startLocalServer) {
            throw ServiceError(Unreachable, "no server is set");
        }
        try {
            // If this throws, _localUrl stays empty and the next call tries again.
            _localUrl = startLocalServer();
        } catch (const std::exception& error) {
            throw ServiceError(Unreachable, fmt::format("the local server cannot start: {}", error.what()));
        }
    }
    return _localUrl;
}

std::string Connection::AgreementUrl(const std::string& path) {
    const std::string& host = Service<Settings>().agreementHost;
    if (host.empty()) {
        return Url() + path;
    }
    return (host.find("://") == host.npos ? "https://" : "") + WithoutClosingSlash(host) + path;
}

HttpOptions Connection::Request(std::string method, const std::string& path, Caller caller) {
    HttpOptions options{.url = Url() + path, .method = std::move(method)};
    if (const Settings& settings = Service<Settings>(); !settings.clientToken.empty()) {
        options.headers = {"X-App-Id: " + settings.appId, "X-Client-Token: " + settings.clientToken};
    }
    // A guest has no token, so a Player request then goes out without this header instead of
    // failing here.
    if (caller == Caller::Player && !Service<KeptLogin>().Token().empty()) {
        options.headers.push_back("Authorization: Bearer " + Service<KeptLogin>().Token());
    }
    return options;
}

Task<std::string> Connection::Receive(HttpRequest& request) {
    HttpResponse response;
    try {
        response = co_await request.Response();
    } catch (const NetworkError& error) {
        throw ServiceError(Unreachable, error.what());
    }
    if (!response.IsSuccess()) {
        throw Refusal(response);
    }
    co_return std::move(response.body);
}

// The parameters are values because a coroutine may outlive its caller's arguments. The request is
// a local of this coroutine, which keeps it alive while Receive holds a reference to it.
Task<std::string> Connection::Call(std::string method, std::string path, Caller caller, std::string body) {
    HttpOptions options = Service<Connection>().Request(std::move(method), path, caller);
    options.body = std::move(body);
    HttpRequest request(std::move(options));
    co_return co_await Receive(request);
}

}  // namespace services
