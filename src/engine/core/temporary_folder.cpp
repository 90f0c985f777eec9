/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes its whole tree
 * in the destructor.
 */
#include "engine/core/temporary_folder.h"

#include <cstdlib>

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "clearwell-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw FileError("cannot make the temporary folder " + pattern);
    }
    // `mkdtemp` has by now replaced the X's in place, so `pattern` holds the real name.
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
