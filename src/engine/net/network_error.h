#pragma once

#include <stdexcept>

namespace engine {

/// An exchange over the network did not come to its end; the message says why.
class NetworkError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace engine
