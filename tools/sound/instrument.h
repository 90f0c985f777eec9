#pragma once

#include "samples.h"

namespace sound {

/// A sine wave, or a band of noise, with its own envelope. Times are in seconds.
struct Partial {
    double ratio = 1;  ///< Frequency, as a multiple of the note's.
    double gain = 1;
    double attack = 0.005;
    double decay = 0;       ///< Time to fall to a third; zero holds the level.
    double release = 0.05;  ///< Fade after the note's end.
    double slide = 0;       ///< Semitones from the note at which the pitch starts.
    double slideTime = 0.05;
    double vibrato = 0;  ///< Depth in semitones.
    double vibratoRate = 5;
    double noise = 0;  ///< Above zero, the partial is noise with this bandwidth, relative to its frequency.
};

using Instrument = std::vector<Partial>;

/// One note, held for `seconds` and then released. It starts and ends at silence. Pitch 69 is A4, 440 Hz.
Samples PlayNote(const Instrument& instrument, double pitch, double seconds, std::mt19937& random);

}  // namespace sound
