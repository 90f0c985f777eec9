#pragma once

#include <filesystem>
#include <memory>

#include "server/db/connection.h"

namespace server {

/// Opens a database file, making it, for its owner's eyes only, when it is missing. A commit is on the disk
/// when it returns, and readers never wait for a writer.
std::unique_ptr<Connection> ConnectToSqlite(const std::filesystem::path& file);

}  // namespace server
