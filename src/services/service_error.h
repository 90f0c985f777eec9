#pragma once

#include <stdexcept>
#include <string>

namespace services {

/// Why a call to the server failed. The message is English, for the log; screens choose their text by
/// `reason`.
class ServiceError : public std::runtime_error {
public:
    enum class Reason {
        Unreachable,  ///< No whole answer came: the request may or may not have taken effect.
        BadAnswer,    ///< What answered is not a workshop server.
        Unavailable,  ///< The server failed or is overloaded.
        BadRequest,
        BadName,
        BadPassword,
        LoginRequired,
        WrongCredentials,
        UnknownClient,
        NotCreator,
        NotFound,
        DuplicateName,
        UsernameTaken,
        TooLarge,
    };

    ServiceError(Reason reason, const std::string& message) : runtime_error(message), reason(reason) {}

    Reason reason;
};

}  // namespace services
