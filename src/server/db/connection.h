#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

/// How long a statement may wait for the database before it fails.
inline constexpr std::chrono::milliseconds databaseTimeout = std::chrono::seconds(10);

/// Marks an argument as bytes rather than text.
struct Blob {
    std::string_view bytes;
};

using Argument = std::variant<std::int64_t, double, std::string_view, Blob>;
using Arguments = std::vector<Argument>;

/// One row of a result. No column is ever null, and bytes read as text.
struct Row {
    std::vector<std::variant<std::int64_t, double, std::string>> cells;

    std::int64_t Integer(int column) const { return std::get<std::int64_t>(cells[column]); }
    double Real(int column) const {
        // SQLite hands a whole number back from RETURNING as an integer, whatever its column holds.
        const auto* real = std::get_if<double>(&cells[column]);
        return real ? *real : Integer(column);
    }
    std::string TakeText(int column) { return std::move(std::get<std::string>(cells[column])); }
};

using Rows = std::vector<Row>;

/// A connection to either database, for one thread at a time. Errors are thrown.
class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    virtual ~Connection() = default;

    /// Runs one statement, whose arguments are written $1, $2 and so on. It stays prepared for the next time,
    /// so its text must not hold data.
    virtual Rows Run(const std::string& sql, const Arguments& arguments = {}) = 0;

    /// False once the other end has gone.
    virtual bool IsAlive() const { return true; }
};

}  // namespace server
