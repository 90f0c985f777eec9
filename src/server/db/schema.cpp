#include "server/db/schema.h"

#include <stdexcept>

#include <fmt/format.h>

namespace server {
namespace {

constexpr std::int64_t schemaVersion = 1;

constexpr std::string_view statements[] = {
    R"(CREATE TABLE maps (
        serial {serialKey},
        id TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL UNIQUE,
        creator TEXT NOT NULL,
        creator_id TEXT NOT NULL,
        file_id TEXT NOT NULL,
        icon_id TEXT NOT NULL,
        created_at BIGINT NOT NULL,
        like_count BIGINT NOT NULL DEFAULT 0,
        download_count BIGINT NOT NULL DEFAULT 0,
        clear_count BIGINT NOT NULL DEFAULT 0,
        popularity BIGINT NOT NULL DEFAULT 0,
        fast_time DOUBLE PRECISION NOT NULL DEFAULT 0,
        fast_user TEXT NOT NULL DEFAULT '',
        recommend BIGINT NOT NULL DEFAULT 0))",
    // The trailing columns let a search, and the date filter, pass over maps without reading their rows.
    "CREATE INDEX maps_latest ON maps (created_at, serial, name, creator)",
    "CREATE INDEX maps_popular ON maps (popularity, serial, created_at)",
    "CREATE INDEX maps_recommended ON maps (created_at, serial) WHERE recommend = 1",
    "CREATE INDEX maps_by_creator ON maps (creator_id, created_at, serial)",
    R"(CREATE TABLE files (
        id TEXT PRIMARY KEY,
        map_id TEXT NOT NULL REFERENCES maps (id) ON DELETE CASCADE,
        content_type TEXT NOT NULL,
        bytes {bytes} NOT NULL))",
    "CREATE INDEX files_by_map ON files (map_id)",
    R"(CREATE TABLE accounts (
        id TEXT PRIMARY KEY,
        username TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        password_hash TEXT NOT NULL))",
    R"(CREATE TABLE logins (
        token_hash TEXT PRIMARY KEY,
        account_id TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE))",
    R"(CREATE TABLE saves (
        account_id TEXT PRIMARY KEY REFERENCES accounts (id) ON DELETE CASCADE,
        bytes {bytes} NOT NULL))",
};

}  // namespace

void EnsureSchema(Connection& connection, const Dialect& dialect) {
    connection.Run(std::string(dialect.lockSchema));
    connection.Run("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
    const Rows stored = connection.Run("SELECT version FROM schema_version");
    if (stored.empty()) {
        for (std::string_view statement : statements) {
            connection.Run(fmt::format(fmt::runtime(statement), fmt::arg("serialKey", dialect.serialKey),
                                       fmt::arg("bytes", dialect.bytes)));
        }
        connection.Run("INSERT INTO schema_version VALUES ($1)", {schemaVersion});
    } else if (stored[0].Integer(0) != schemaVersion) {
        throw std::runtime_error(
            fmt::format("The database is of version {}, and this server needs version {}",
                        stored[0].Integer(0), schemaVersion));
    }
}

}  // namespace server
