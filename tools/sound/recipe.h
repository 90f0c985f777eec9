#pragma once

#include <filesystem>

#include "instrument.h"
#include "notation.h"

namespace sound {

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
};

/// Everything that makes one clip. docs/sound.md describes the file.
struct Recipe {
    double seconds = 0;
    double peak = 0;  ///< Decibels below full scale, negative.
    bool loop = false;
    bool stereo = false;
    double reverb = 0;  ///< Level of the reverberation beside the dry sound.
    double reverbTime = 0;
    std::vector<Track> tracks;
};

/// Throws `std::runtime_error`, naming the file and the place in it, when either file is wrong.
Recipe LoadRecipe(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile);

}  // namespace sound
