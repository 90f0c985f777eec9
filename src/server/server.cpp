/*
 * Puts the parts of a running server together behind Server, and changes the recommended list
 * without needing one. A request passes from the listener to Api::Route, and the api was given the
 * database.
 */
#include "server/server.h"

#include "server/api/api.h"
#include "server/db/database.h"
#include "server/http/listener.h"
#include "server/store/map_store.h"

namespace server {

struct Server::Running {
    explicit Running(const Settings& settings)
        : database(settings),
          api(settings, database),
          listener(settings, database.dialect.concurrentWriters,
                   [this](const Request& head) { return api.Route(head); }) {}

    // The order matters: the listener is built last, from the two above it, and destroyed first,
    // while what its handler calls still exists.
    Database database;
    Api api;
    Listener listener;
};

Server::Server(const Settings& settings) : _running(std::make_unique<Running>(settings)) {}

Server::~Server() = default;

std::string Server::Url() const {
    return _running->listener.Url();
}

bool Recommend(const Settings& settings, const std::string& mapName, bool recommended) {
    Database database(settings);
    return MapStore(database).Recommend(mapName, recommended);
}

}  // namespace server
