#pragma once

#include <filesystem>

#include "samples.h"

namespace sound {

/// Writes 16-bit PCM, making the folder if need be. Throws when it cannot.
void WriteWave(const std::filesystem::path& file, const Channels& channels);

}  // namespace sound
