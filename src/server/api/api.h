#pragma once

#include "server/http/message.h"
#include "server/settings.h"

namespace server {

class Database;

/// Matches requests to the routes of docs/server.md, and turns away clients without the client token.
class Api {
public:
    Api(const Settings& settings, Database& database) : _settings(settings), _database(database) {}

    /// Throws a `Refusal` when there is no such route or the client may not use it.
    Plan Route(const Request& head) const;

private:
    void CheckClient(const Request& head) const;

    const Settings _settings;
    Database& _database;
};

}  // namespace server
