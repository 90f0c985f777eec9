#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"

namespace engine {

/// One playing of a clip.
struct Voice {
    Ref<AudioSource> source;  ///< Empty once it has outlived its scene.
    AudioClip clip;
    bool loop = false;
    double time = 0;
    bool isPaused = false;
    bool isStopped = false;
    bool isCarried = false;  ///< Taken over from the scene before, in this frame.
    int framesAlone = 0;
    bool isNew = true;
    std::optional<int> channel;

    bool IsOver() const { return isStopped || (!loop && time >= clip.Length()); }
};

/// The service behind `AudioSource` and `AudioMixer`: it keeps the voices' time, and has the speaker follow.
class AudioSystem {
public:
    std::array<float, 2> decibels{};  ///< By group.
    std::optional<Speaker> speaker;

    AudioSystem();
    /// A new voice, or the same loop from the scene before.
    std::weak_ptr<Voice> Play(AudioSource& source);

private:
    void Update();
    /// False once the voice can be forgotten.
    bool Advance(Voice& voice);
    float GainOf(const AudioSource& source) const;

    std::vector<std::shared_ptr<Voice>> _voices;
};

}  // namespace engine
