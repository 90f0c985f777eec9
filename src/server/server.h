#pragma once

#include <memory>
#include <string>

#include "server/settings.h"

namespace server {

/// The workshop's service (see docs/server.md), answering on threads of its own for as long as it lives:
///
///     server::Server local({.dataFolder = dataFolder / "Server"});
///     Connect(local.Url());
class Server {
public:
    /// Returns once requests are accepted. Throws when the database or the address cannot be opened.
    explicit Server(const Settings& settings);

    /// Finishes the writes that have arrived in full, and drops every connection.
    ~Server();

    /// Such as "http://127.0.0.1:40123", with the port that was really taken.
    std::string Url() const;

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

/// The operator's choice of what the recommended list holds; no request can make it. It works beside running
/// servers. False when no map has that name.
bool Recommend(const Settings& settings, const std::string& mapName, bool recommended);

}  // namespace server
