#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "server/db/connection.h"
#include "server/db/dialect.h"
#include "server/settings.h"

namespace server {

/// The database that the settings name, shared by any number of threads. It opens connections as they are
/// needed and replaces those that break.
class Database {
public:
    /// Makes the tables when they are missing.
    explicit Database(const Settings& settings);

    /// Runs and commits one statement.
    Rows Run(const std::string& sql, const Arguments& arguments = {});

    /// Commits all that `work` does, or nothing when it throws.
    void Transact(const std::function<void(Connection&)>& work);

    const Dialect dialect;

private:
    std::unique_ptr<Connection> Take();
    void PutBack(std::unique_ptr<Connection> connection);

    const Settings _settings;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Connection>> _idle;
};

}  // namespace server
