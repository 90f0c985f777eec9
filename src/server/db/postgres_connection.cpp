#include "server/db/postgres_connection.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>

namespace server {
namespace {

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

constexpr Oid byteaType = 17;
constexpr Oid bigintType = 20;
constexpr Oid doubleType = 701;

struct Encoder {
    std::string operator()(auto value) const { return fmt::to_string(value); }
    std::string operator()(Blob blob) const { return std::string(blob.bytes); }
};

template <class Number>
Number ReadNumber(std::string_view text) {
    Number number{};
    std::from_chars(text.begin(), text.end(), number);
    return number;
}

std::string ReadBytes(const char* escaped) {
    std::size_t size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(escaped), &size), PQfreemem);
    if (!bytes) {
        throw std::bad_alloc();
    }
    return std::string(reinterpret_cast<const char*>(bytes.get()), size);
}

Row ReadRow(const PGresult* result, int index) {
    const int columns = PQnfields(result);
    Row row;
    row.cells.reserve(columns);
    for (int column = 0; column < columns; ++column) {
        const char* text = PQgetvalue(result, index, column);
        switch (PQftype(result, column)) {
            case bigintType:
                row.cells.emplace_back(ReadNumber<std::int64_t>(text));
                break;
            case doubleType:
                row.cells.emplace_back(ReadNumber<double>(text));
                break;
            case byteaType:
                row.cells.emplace_back(ReadBytes(text));
                break;
            default:
                row.cells.emplace_back(std::string(text));
        }
    }
    return row;
}

class PostgresConnection final : public Connection {
public:
    explicit PostgresConnection(const std::string& address) {
        const auto milliseconds = std::to_string(databaseTimeout.count());
        const auto seconds = std::to_string(databaseTimeout / std::chrono::seconds(1));
        // The address comes last, so that what it says holds.
        const std::array<const char*, 4> keys{"connect_timeout", "tcp_user_timeout", "dbname"};
        const std::array<const char*, 4> values{seconds.c_str(), milliseconds.c_str(), address.c_str()};
        _handle.reset(PQconnectdbParams(keys.data(), values.data(), true));
        if (PQstatus(_handle.get()) != CONNECTION_OK) {
            Fail();
        }
        const auto setup =
            "SET client_encoding = UTF8; SET client_min_messages = warning;"
            "SET statement_timeout = " +
            milliseconds;
        Checked(PQexec(_handle.get(), setup.c_str()));
    }

    Rows Run(const std::string& sql, const Arguments& arguments) override {
        std::vector<std::string> encoded;
        std::vector<const char*> values;
        std::vector<int> lengths;
        std::vector<int> binary;
        encoded.reserve(arguments.size());
        for (const Argument& argument : arguments) {
            const auto& value = encoded.emplace_back(std::visit(Encoder{}, argument));
            values.push_back(value.c_str());
            lengths.push_back(value.size());
            binary.push_back(std::holds_alternative<Blob>(argument));
        }
        const Result result = Checked(PQexecPrepared(_handle.get(), Prepare(sql).c_str(), values.size(),
                                                     values.data(), lengths.data(), binary.data(), 0));
        Rows rows;
        for (int index = 0; index < PQntuples(result.get()); ++index) {
            rows.push_back(ReadRow(result.get(), index));
        }
        return rows;
    }

    bool IsAlive() const override {
        // An idle connection has nothing to read, unless it is the database's farewell.
        pollfd socket{.fd = PQsocket(_handle.get()), .events = POLLIN};
        return PQstatus(_handle.get()) == CONNECTION_OK && poll(&socket, 1, 0) == 0;
    }

private:
    [[noreturn]] void Fail() const {
        // Later lines may quote a row, which does not belong in a log.
        const std::string message = PQerrorMessage(_handle.get());
        throw std::runtime_error("PostgreSQL: " + message.substr(0, message.find('\n')));
    }

    Result Checked(PGresult* raw) const {
        Result result(raw, PQclear);
        const auto status = PQresultStatus(raw);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            Fail();
        }
        return result;
    }

    const std::string& Prepare(const std::string& sql) {
        if (const auto found = _statementNames.find(sql); found != _statementNames.end()) {
            return found->second;
        }
        const auto name = fmt::format("s{}", _statementNames.size());
        Checked(PQprepare(_handle.get(), name.c_str(), sql.c_str(), 0, nullptr));
        return _statementNames[sql] = name;
    }

    std::unique_ptr<PGconn, void (*)(PGconn*)> _handle{nullptr, PQfinish};
    std::unordered_map<std::string, std::string> _statementNames;
};

}  // namespace

std::unique_ptr<Connection> ConnectToPostgres(const std::string& address) {
    return std::make_unique<PostgresConnection>(address);
}

}  // namespace server
