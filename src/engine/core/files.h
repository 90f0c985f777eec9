#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Path = std::filesystem::path;

/// A file could not be read or written; the message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The player's own files. A relative path is taken from the data folder. Failures throw FileError.
class Files {
public:
    static const Path& DataFolder();
    static Path Resolve(const Path& path);

    static bool Exists(const Path& path);
    static std::string Read(const Path& path);
    /// Replaces the file whole or not at all, even if the process or the power fails. Makes missing folders.
    static void Write(const Path& path, std::string_view bytes);
    static void Copy(const Path& from, const Path& to) { Write(to, Read(from)); }
    /// A file that is not there is no failure.
    static void Delete(const Path& path);
    /// Renames a damaged file to a name that is not yet taken, and returns that name.
    static Path SetAside(const Path& path);
    /// The sorted names of the folder's files that end in `extension`; none where the folder is missing.
    static std::vector<std::string> List(const Path& folder, std::string_view extension);

private:
    friend class Engine;
    static void SetDataFolder(Path folder);
};

}  // namespace engine
