#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"

namespace services {

/// Keeps a copy of the player's progress file with their account.
class CloudSave {
public:
    /// Sends that file of the data folder in the background, also across scene changes; a failure is only
    /// logged. Uploads go one at a time, so an older state never lands after a newer one. For a guest it does
    /// nothing. An account has a single save, which is the one under the empty `saveKey`; any other key
    /// throws.
    static void Upload(const std::string& fileName, const std::string& saveKey = "");
    static bool IsUploading();

    /// The signed-in account's save, if it has one. Throws ServiceError.
    static engine::Task<std::optional<std::string>> Download();
};

}  // namespace services
