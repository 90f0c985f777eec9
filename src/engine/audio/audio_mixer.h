#pragma once

#include <string_view>

#include "engine/reflection/describe.h"

namespace engine {

enum class AudioGroup { Music, Sound };
REFLECT_ENUM(AudioGroup, Music, Sound)

/// The run's one mixer. Each group has a volume in decibels, 0 at first: the parameters "MusicVolume" and
/// "SoundVolume". Their sum is raised by 6 dB, and limited so that it never clips.
class AudioMixer {
public:
    /// Both throw DataError for any other parameter. -80 dB and less is silence.
    static void SetFloat(std::string_view parameter, float decibels);
    static float GetFloat(std::string_view parameter);

    /// For the host, once the Engine exists; the device closes with the run. Without a sound card it logs a
    /// warning and returns false, and the game runs just the same, silently.
    static bool OpenDevice();
    /// For a host that is about to stop running frames.
    static void SilenceUntilNextFrame();
};

}  // namespace engine
