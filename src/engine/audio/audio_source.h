#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

struct Voice;

/// Plays one clip at a time, and stops when it is switched off. Its state follows the frames' unscaled time,
/// and so is the same with and without a sound card.
class AudioSource : public Component {
public:
    AudioClip clip;     ///< Counts from the next `Play`.
    bool loop = false;  ///< Counts from the next `Play`.
    float volume = 1;   ///< 0..1; may change at any time.
    AudioGroup group = AudioGroup::Sound;
    bool playOnAwake = false;  ///< Plays whenever it is switched on.

    static void Describe(Type<AudioSource>& type);
    void OnEnable() override;
    void OnDisable() override;

    /// Starts the clip from its beginning, in place of whatever this was playing. A paused clip goes on, and
    /// so does a loop that the scene before was playing. Without a clip, or switched off, it only stops.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    /// Seconds into the clip.
    float PlaybackTime() const;

private:
    std::weak_ptr<Voice> _voice;
};

}  // namespace engine
