#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/value.h"

namespace engine {

/// The read-only files that ship with the game, named like "art/drop/water.svg". They may lie in several
/// folders; the first that has a file wins. A name that is absolute or contains ".." finds nothing.
class Assets {
public:
    static std::optional<Path> Find(std::string_view name);
    static bool Exists(std::string_view name) { return Find(name).has_value(); }
    /// Throws DataError where there is no such asset.
    static std::string Read(std::string_view name);
    /// Parsed once, and valid for the rest of the run. Throws DataError.
    static const Value& Json(std::string_view name);
    /// The sorted names of all assets below a folder, at any depth, that end in `extension`.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// The folders beside the running program: "assets" and "generated", and with `withFixtures` the tests'
    /// own.
    static std::vector<Path> ProgramFolders(bool withFixtures = false);

private:
    friend class Engine;
    static void SetFolders(std::vector<Path> folders);
};

}  // namespace engine
