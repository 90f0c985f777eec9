#pragma once

#include <functional>
#include <string>

#include "engine/net/http_request.h"
#include "engine/reflection/codecs.h"
#include "services/service_error.h"

namespace services {

/// The way to the server, which the map store, the accounts and the cloud save share:
/// `Service<Connection>()`.
class Connection {
public:
    /// Whether a request names the signed-in account, if there is one.
    enum class Caller { Anyone, Player };

    /// Installed by the program. Where the settings name no server, it is called when one is first needed,
    /// starts one that lasts for the run, and gives its address.
    std::function<std::string()> startLocalServer;

    /// Without a closing slash. Throws ServiceError.
    std::string Url();
    /// Where the agreement page with this path is. Throws ServiceError.
    std::string AgreementUrl(const std::string& path);

    /// A request to the server that says which game is asking. Throws ServiceError.
    engine::HttpOptions Request(std::string method, const std::string& path, Caller caller = Caller::Anyone);
    /// Waits for the body of a successful answer. Any other end throws ServiceError.
    static engine::Task<std::string> Receive(engine::HttpRequest& request);
    /// Both of the above, for a small exchange.
    static engine::Task<std::string> Call(std::string method, std::string path, Caller caller,
                                          std::string body = "");

    /// The record in an answer. Throws ServiceError.
    template <class T>
    static T Parse(const std::string& body, std::string_view neededKey) {
        try {
            const auto answer = engine::Value::Parse(body);
            answer.At(neededKey);
            return engine::FromValue<T>(answer, false);
        } catch (const engine::DataError&) {
            // The parser's message quotes the text, which may hold a token.
            throw ServiceError(ServiceError::Reason::BadAnswer, "the server's answer cannot be read");
        }
    }

    /// For requests that carry a file, or bring one.
    static constexpr double transferSeconds = 120;

private:
    std::string _localUrl;
};

}  // namespace services
