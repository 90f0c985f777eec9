#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"

struct Mix_Chunk;

namespace engine {

/// The sound card. Every change of loudness is a ramp, so that nothing clicks.
class Speaker {
public:
    /// Throws std::runtime_error where there is no sound card.
    Speaker();
    Speaker(const Speaker&) = delete;
    ~Speaker();

    /// A channel that is the caller's until `Release`; none where all are taken or the clip is unreadable.
    std::optional<int> Start(const AudioClip& clip, bool loop, float gain);
    void Set(int channel, float gain, bool paused);
    /// Fades the channel out over that time, and then frees it.
    void Release(int channel, float seconds);
    /// Each channel stays silent until its next `Set`.
    void Silence();
    /// Call it every frame.
    void Tidy();

private:
    struct Channel {
        std::shared_ptr<Mix_Chunk> samples;  ///< Null while it is free.
        bool isReleased = false;
        // Shared with the audio thread, which alone moves `gain` while the channel plays.
        std::atomic<float> gain = 0;
        std::atomic<float> target = 0;
        std::atomic<float> step = 0;  ///< The most that the gain moves from one sample to the next.
    };

    static void ApplyGain(int, void* stream, int bytes, void* channel);
    static void Master(void* speaker, unsigned char* stream, int bytes);
    std::shared_ptr<Mix_Chunk> Load(const AudioClip& clip);

    std::array<Channel, 32> _channels;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> _loaded;
    float _limiterGain = 1;  ///< The audio thread's.
};

}  // namespace engine
