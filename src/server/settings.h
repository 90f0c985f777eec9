#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace server {

/// Where a server listens, where it keeps its data, and whom it answers.
struct Settings {
    std::filesystem::path dataFolder;  ///< Holds the SQLite database; made when missing.
    std::string database;              ///< A `postgresql://` address to use in place of SQLite.
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;   ///< Zero takes any free port.
    std::string appId;        ///< Checked together with the client token.
    std::string clientToken;  ///< Empty admits every client.

    /// How long a connection may stay idle or take over a request's headers.
    std::chrono::milliseconds headerTimeout = std::chrono::seconds(15);
    /// How long a request's body, or a response, may take to travel.
    std::chrono::milliseconds transferTimeout = std::chrono::seconds(120);
};

}  // namespace server
