#pragma once

#include <map>
#include <string>

namespace services {

/// The token of the signed-in account: `Service<KeptLogin>()`. It lasts between runs, in a file that only its
/// owner can read, and is kept by server, so that no server ever sees another's.
class KeptLogin {
public:
    KeptLogin();

    /// Empty for a guest.
    std::string Token() const;
    /// Where the file cannot be written that is logged, and the change holds for this run.
    void SetToken(const std::string& token);

private:
    std::map<std::string, std::string> _tokenByServer;
};

}  // namespace services
