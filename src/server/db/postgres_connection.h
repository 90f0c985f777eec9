#pragma once

#include <memory>

#include "server/db/connection.h"

namespace server {

/// Connects to the database at a `postgresql://` address.
std::unique_ptr<Connection> ConnectToPostgres(const std::string& address);

}  // namespace server
