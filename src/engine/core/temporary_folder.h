#pragma once

#include "engine/core/files.h"

namespace engine {

/// A new, empty folder that is removed with all that it holds when this ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& GetPath() const { return _path; }

private:
    Path _path;
};

}  // namespace engine
