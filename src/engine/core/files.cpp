/*
 * Reads, replaces, renames and lists files below one data folder, turning system errors into
 * FileError. The public calls pass their path through Resolve first, so relative paths depend on
 * the data folder being set beforehand. Write puts the bytes into a temporary file and renames it
 * over the target, so a reader meets either the old content or the new.
 */
#include "engine/core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Path dataFolder;

// The default error takes errno at the moment of the call, so nothing that may change errno can
// come between the failed call and this one.
[[noreturn]] void Fail(std::string_view action, const Path& path,
                       std::error_code error = {errno, std::generic_category()}) {
    throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), error.message()));
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // A write may take only part of the bytes, and an interrupted one returns -1; that counts
        // as 0 and is tried again.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

}  // namespace

const Path& Files::DataFolder() {
    return dataFolder;
}

void Files::SetDataFolder(Path folder) {
    dataFolder = fs::absolute(folder);
}

Path Files::Resolve(const Path& path) {
    // An absolute path replaces the data folder here instead of being appended to it.
    return (dataFolder / path).lexically_normal();
}

bool Files::Exists(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(Resolve(path), ignored);
}

std::string Files::Read(const Path& path) {
    const Path source = Resolve(path);
    const Descriptor file(open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        Fail("read", source);
    }
    std::string bytes;
    char block[1 << 16];
    // A count of 0 is the end of the file; -1 with EINTR appends nothing and reads again.
    while (const ssize_t count = read(file, block, sizeof block)) {
        if (count < 0 && errno != EINTR) {
            Fail("read", source);
        }
        bytes.append(block, std::max<ssize_t>(count, 0));
    }
    return bytes;
}

void Files::Write(const Path& path, std::string_view bytes) {
    const Path target = Resolve(path);
    const Path folder = target.parent_path();
    std::error_code error;
    if (fs::create_directories(folder, error); error) {
        Fail("write", target, error);
    }
    // mkostemp makes the file readable by its owner alone, which a stored login relies on.
    std::string temporary = folder / ".writing-XXXXXX";
    // Fills in the X's in place, so `temporary` then holds the real name. Lying in the target's
    // own folder keeps the rename within one file system in the usual case.
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen()) {
        Fail("write", target);
    }
    // The order matters: the bytes reach the disk before the rename, or a power cut could leave
    // the final name on a file without its content.
    if (!WriteAll(file, bytes) || fsync(file) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        error.assign(errno, std::generic_category());
        unlink(temporary.c_str());
        Fail("write", target, error);
    }
    // Syncing the folder makes the rename itself last through a power cut. The new file is already
    // in place, so a failure here is not reported.
    if (const Descriptor entries(open(folder.c_str(), O_RDONLY | O_CLOEXEC)); entries.IsOpen()) {
        fsync(entries);
    }
}

void Files::Delete(const Path& path) {
    if (const Path target = Resolve(path); unlink(target.c_str()) != 0 && errno != ENOENT) {
        Fail("delete", target);
    }
}

Path Files::SetAside(const Path& path) {
    const Path source = Resolve(path);
    Path target = source.string() + ".damaged";
    // rename would replace an existing file, so a free name is sought: "a.json.damaged", then
    // "a.json.damaged-2", "a.json.damaged-3".
    for (int number = 2; Exists(target); ++number) {
        target = fmt::format("{}.damaged-{}", source.string(), number);
    }
    if (std::rename(source.c_str(), target.c_str()) != 0) {
        Fail("set aside", source);
    }
    return target;
}

std::vector<std::string> Files::List(const Path& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ignored;
    // With an error code, a folder that cannot be opened gives an end iterator and so an empty
    // list.
    for (const auto& entry : fs::directory_iterator(Resolve(folder), ignored)) {
        std::string name = entry.path().filename();
        if (name.ends_with(extension) && entry.is_regular_file(ignored)) {
            names.push_back(std::move(name));
        }
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace engine
