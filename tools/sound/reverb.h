#pragma once

#include "samples.h"

namespace sound {

/// Adds a dark, diffuse reverberation that dies away (by 60 dB) in `seconds`, and lengthens the channels by
/// that.
void AddReverb(Channels& channels, double level, double seconds);

}  // namespace sound
