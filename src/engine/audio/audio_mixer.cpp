/*
 * Gives static access to the volumes and the speaker that the AudioSystem service holds, so the
 * volumes can be set and read whether or not a device is open.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/value.h"

namespace engine {
namespace {

float& Parameter(std::string_view name) {
    constexpr std::string_view suffix = "Volume";
    // For a name shorter than the suffix the subtraction wraps round, and `substr` then takes the
    // whole name; `ends_with` still rejects it below.
    const auto group = ParseEnum<AudioGroup>(name.substr(0, name.size() - suffix.size()));
    if (!group || !name.ends_with(suffix)) {
        throw DataError(fmt::format("the mixer has no parameter \"{}\"", name));
    }
    return Service<AudioSystem>().decibels[static_cast<size_t>(*group)];
}

}  // namespace

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    Parameter(parameter) = decibels;
}

float AudioMixer::GetFloat(std::string_view parameter) {
    return Parameter(parameter);
}

bool AudioMixer::OpenDevice() {
    std::optional<Speaker>& speaker = Service<AudioSystem>().speaker;
    try {
        if (!speaker) {
            speaker.emplace();
        }
    } catch (const std::runtime_error& error) {
        // The optional stays empty after a throw, so another call tries again.
        Log::Warning("playing without sound: {}", error.what());
    }
    return speaker.has_value();
}

void AudioMixer::SilenceUntilNextFrame() {
    if (std::optional<Speaker>& speaker = Service<AudioSystem>().speaker) {
        speaker->Silence();
    }
}

}  // namespace engine
