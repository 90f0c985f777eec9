#pragma once

#include <optional>
#include <string>

namespace server {

struct Account {
    std::string id;
    std::string username;  ///< What the player signs in with; it never changes.
    std::string name;      ///< What other players see.
};

/// Who is asking: an account, or nothing for a guest.
using Caller = std::optional<Account>;

}  // namespace server
