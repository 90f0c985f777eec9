#pragma once

#include <string_view>

namespace server {

/// All that is spelt or done differently on the two databases.
struct Dialect {
    std::string_view serialKey;   ///< The type of a primary key that counts up.
    std::string_view bytes;       ///< The type of a file's contents.
    std::string_view position;    ///< The function that finds a text within another, taking both literally.
    std::string_view begin;       ///< Opens a transaction that will write.
    std::string_view lockSchema;  ///< Makes servers that start together take turns.
    int concurrentWriters;
};

inline constexpr Dialect sqliteDialect{
    .serialKey = "INTEGER PRIMARY KEY",
    .bytes = "BLOB",
    .position = "instr",
    .begin = "BEGIN IMMEDIATE",
    .lockSchema = "SELECT 1",
    .concurrentWriters = 1,
};

inline constexpr Dialect postgresDialect{
    .serialKey = "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY",
    .bytes = "BYTEA",
    .position = "strpos",
    .begin = "BEGIN",
    .lockSchema = "SELECT pg_advisory_xact_lock(hashtext('clearwell schema'))",
    .concurrentWriters = 4,
};

}  // namespace server
