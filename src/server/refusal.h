#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

/// A kind of error: its HTTP status, and the code that clients tell it by.
struct Reason {
    int status;
    std::string_view code;
};

namespace reason {
inline constexpr Reason badRequest{400, "bad_request"};
inline constexpr Reason badName{400, "bad_name"};
inline constexpr Reason badPassword{400, "bad_password"};
inline constexpr Reason loginRequired{401, "login_required"};
inline constexpr Reason wrongCredentials{401, "wrong_credentials"};
inline constexpr Reason unknownClient{403, "unknown_client"};
inline constexpr Reason notCreator{403, "not_creator"};
inline constexpr Reason notFound{404, "not_found"};
inline constexpr Reason wrongMethod{405, "wrong_method"};
inline constexpr Reason duplicateName{409, "duplicate_name"};
inline constexpr Reason usernameTaken{409, "username_taken"};
inline constexpr Reason tooLarge{413, "too_large"};
inline constexpr Reason unavailable{503, "unavailable"};
}  // namespace reason

/// Thrown to turn a request down. The client is shown the message.
class Refusal : public std::runtime_error {
public:
    Refusal(Reason why, const std::string& message) : std::runtime_error(message), reason(why) {}

    Reason reason;
};

}  // namespace server
