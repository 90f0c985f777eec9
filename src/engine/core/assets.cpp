/*
 * Finds assets by relative name in a list of folders, where the first that has the file wins.
 * SetFolders must come before the lookups, which otherwise find nothing; Json adds a cache of
 * parsed documents on top of Read.
 */
#include "engine/core/assets.h"

#include <map>
#include <memory>
#include <set>

#include <SDL_filesystem.h>
#include <fmt/core.h>

#include "engine/core/service.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<Path> assetFolders;

struct Documents {
    std::map<std::string, Value, std::less<>> byName;
};

}  // namespace

void Assets::SetFolders(std::vector<Path> folders) {
    assetFolders = std::move(folders);
    for (Path& folder : assetFolders) {
        // Made absolute, so that a later change of the working directory does not matter.
        folder = fs::absolute(folder);
    }
}

std::optional<Path> Assets::Find(std::string_view name) {
    // An absolute name would replace the folder when joined to it. Two dots are refused anywhere,
    // even within a file name.
    if (name.starts_with('/') || name.find("..") != name.npos) {
        return std::nullopt;
    }
    for (const Path& folder : assetFolders) {
        if (Path path = folder / name; Files::Exists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

std::string Assets::Read(std::string_view name) {
    if (const auto path = Find(name)) {
        return Files::Read(*path);
    }
    throw DataError(fmt::format("there is no asset \"{}\"", name));
}

const Value& Assets::Json(std::string_view name) {
    auto& documents = Service<Documents>().byName;
    if (const auto found = documents.find(name); found != documents.end()) {
        return found->second;
    }
    const std::string text = Read(name);
    try {
        // The reference stays good as more documents are added, since a map does not move its
        // entries. A failed parse stores nothing.
        return documents.emplace(name, Value::Parse(text)).first->second;
    } catch (const DataError& error) {
        throw error.In(name);
    }
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    // The set sorts the names and merges a file that several folders hold under the same name.
    std::set<std::string> names;
    for (const Path& root : assetFolders) {
        // A root without this folder gives an empty iteration instead of a throw.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.path().native().ends_with(extension) && !entry.is_directory(ignored)) {
                names.insert(entry.path().lexically_relative(root));
            }
        }
    }
    return {names.begin(), names.end()};
}

std::vector<Path> Assets::ProgramFolders(bool withFixtures) {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    // SDL may return null, and the working directory then stands in.
    const Path program = base ? base.get() : ".";
    std::vector<Path> folders{program / "assets", program / "generated"};
    if (withFixtures) {
        folders.push_back(program / "fixtures");
    }
    return folders;
}

}  // namespace engine
