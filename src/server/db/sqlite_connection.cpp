#include "server/db/sqlite_connection.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include <sqlite3.h>

namespace server {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

struct Binder {
    sqlite3_stmt* statement;
    int index;

    // SQLite takes a null pointer for a null value, even with a length of zero.
    static const char* Start(std::string_view text) { return text.empty() ? "" : text.data(); }

    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(std::string_view text) const {
        return sqlite3_bind_text64(statement, index, Start(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(Blob blob) const {
        return sqlite3_bind_blob64(statement, index, Start(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
    }
};

Row ReadRow(sqlite3_stmt* statement) {
    const int columns = sqlite3_column_count(statement);
    Row row;
    row.cells.reserve(columns);
    for (int column = 0; column < columns; ++column) {
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_INTEGER) {
            row.cells.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
        } else if (type == SQLITE_FLOAT) {
            row.cells.emplace_back(sqlite3_column_double(statement, column));
        } else {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row.cells.emplace_back(std::string(bytes, bytes + sqlite3_column_bytes(statement, column)));
        }
    }
    return row;
}

class SqliteConnection final : public Connection {
public:
    explicit SqliteConnection(const fs::path& file) {
        // Counting its memory would make every connection share one lock.
        [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

        const bool fresh = !fs::exists(file);
        sqlite3* handle = nullptr;
        const int status = sqlite3_open_v2(
            file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        _handle.reset(handle);
        Check(status);
        if (fresh) {
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        }
        sqlite3_busy_timeout(handle, databaseTimeout.count());
        Check(sqlite3_exec(handle,
                           "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
                           "PRAGMA mmap_size = 1073741824",
                           nullptr, nullptr, nullptr));
    }

    Rows Run(const std::string& sql, const Arguments& arguments) override {
        const Statement running(Prepare(sql), sqlite3_reset);
        int index = 0;
        for (const Argument& argument : arguments) {
            Check(std::visit(Binder{running.get(), ++index}, argument));
        }
        Rows rows;
        int status;
        while ((status = sqlite3_step(running.get())) == SQLITE_ROW) {
            rows.push_back(ReadRow(running.get()));
        }
        Check(status);
        return rows;
    }

private:
    void Check(int status) const {
        if (status != SQLITE_OK && status != SQLITE_DONE) {
            throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(_handle.get()));
        }
    }

    sqlite3_stmt* Prepare(const std::string& sql) {
        if (const auto found = _statements.find(sql); found != _statements.end()) {
            return found->second.get();
        }
        // SQLite would number $2 by where it first appears; ?2 is always the second.
        std::string numbered = sql;
        std::ranges::replace(numbered, '$', '?');
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_handle.get(), numbered.c_str(), -1, &statement, nullptr));
        _statements.emplace(sql, Statement(statement, sqlite3_finalize));
        return statement;
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle{nullptr, sqlite3_close};
    std::unordered_map<std::string, Statement> _statements;
};

}  // namespace

std::unique_ptr<Connection> ConnectToSqlite(const fs::path& file) {
    return std::make_unique<SqliteConnection>(file);
}

}  // namespace server
