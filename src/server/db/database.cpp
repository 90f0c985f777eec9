/*
 * Lends connections to callers and keeps the idle ones for reuse. `Run` and `Transact` take one
 * out of `_idle`, work on it without holding the mutex, and put it back only after success.
 */
#include "server/db/database.h"

#include "server/db/postgres_connection.h"
#include "server/db/schema.h"
#include "server/db/sqlite_connection.h"

namespace server {

Database::Database(const Settings& settings)
    : dialect(settings.database.empty() ? sqliteDialect : postgresDialect), _settings(settings) {
    if (settings.database.empty()) {
        std::filesystem::create_directories(settings.dataFolder);
    }
    // Runs in a transaction, so a failure leaves no half-made schema, and the constructor throws.
    Transact([this](Connection& connection) { EnsureSchema(connection, dialect); });
}

Rows Database::Run(const std::string& sql, const Arguments& arguments) {
    auto connection = Take();
    Rows rows = connection->Run(sql, arguments);
    PutBack(std::move(connection));
    return rows;
}

void Database::Transact(const std::function<void(Connection&)>& work) {
    // An exception closes the connection, which rolls back whatever state it was left in.
    auto connection = Take();
    connection->Run(std::string(dialect.begin));
    work(*connection);
    connection->Run("COMMIT");
    PutBack(std::move(connection));
}

std::unique_ptr<Connection> Database::Take() {
    // The lock lives as long as the loop, so it is released before a new connection is opened
    // below and a slow one holds up nobody. Dead connections are dropped on the way.
    for (std::scoped_lock lock(_mutex); !_idle.empty();) {
        auto connection = std::move(_idle.back());
        _idle.pop_back();
        if (connection->IsAlive()) {
            return connection;
        }
    }
    return _settings.database.empty() ? ConnectToSqlite(_settings.dataFolder / "workshop.sqlite")
                                      : ConnectToPostgres(_settings.database);
}

void Database::PutBack(std::unique_ptr<Connection> connection) {
    std::scoped_lock lock(_mutex);
    _idle.push_back(std::move(connection));
}

}  // namespace server
