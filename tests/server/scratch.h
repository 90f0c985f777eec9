#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "server/settings.h"

/// The smallest icon that the server takes, with a zero in it.
inline const std::string jpeg("\xFF\xD8\xFF\xE0\0icon", 9);

/// A new folder, removed with all it holds.
struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();

    std::filesystem::path path;
};

enum class Backend { Sqlite, Postgres };
void PrintTo(Backend backend, std::ostream* out);

/// An empty database. The first on PostgreSQL starts a throw-away cluster, which ends with the process.
struct ScratchDatabase {
    explicit ScratchDatabase(Backend backend);

    ScratchFolder folder;
    server::Settings settings;
};

/// Runs `work(0)` to `work(count - 1)` at the same moment, each on a thread of its own.
void Together(int count, const std::function<void(int)>& work);
