/*
 * Plays clips through SDL_mixer on a fixed set of channels and ramps their loudness itself. Start,
 * Set and Release write a target and a step into a channel; on the audio thread ApplyGain moves
 * the gain towards that target, and Master then raises and limits the whole mix. A released
 * channel becomes free only when Tidy finds it silent or finished.
 */
#include "engine/audio/speaker.h"

#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferLength = 512;
constexpr float rampSeconds = 0.015f;
constexpr float masterGain = 2;
constexpr float ceiling = 0.97f;
// Enough for each sample to bring the limiter from 0 back to 1 in 0.2 seconds.
constexpr float limiterRecovery = 1 / (0.2f * sampleRate);
/// Longer clips are music, and are let go when nothing plays them.
constexpr Uint32 longestKept = 5 * sampleRate * sizeof(Vec2);

/// The device mixes in floats, which leaves room above full scale until the limiter.
std::span<Vec2> StereoSamples(void* stream, int bytes) {
    return {static_cast<Vec2*>(stream), bytes / sizeof(Vec2)};
}

}  // namespace

Speaker::Speaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferLength, nullptr, 0) != 0) {
        // Copied before the subsystem is closed, since SDL's error text may change.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(static_cast<int>(_channels.size()));
    Mix_SetPostMix(Master, this);
}

Speaker::~Speaker() {
    // The callbacks and channels stop before any samples go. Channels and `_loaded` share each
    // chunk, so both must let go of it before the mixer closes.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (Channel& channel : _channels) {
        channel.samples.reset();
    }
    _loaded.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> Speaker::Start(const AudioClip& clip, bool loop, float gain) {
    const auto channel = std::ranges::find(_channels, nullptr, &Channel::samples);
    // A failed load assigns null, which leaves the channel free.
    if (channel == _channels.end() || !(channel->samples = Load(clip))) {
        return std::nullopt;
    }
    const int number = static_cast<int>(channel - _channels.begin());
    channel->isReleased = false;
    // A loop begins in the middle of a wave; any other clip has an attack of its own.
    channel->gain = loop ? 0 : gain;
    channel->target = gain;
    channel->step = 1 / (rampSeconds * sampleRate);
    // Needed at each start, because SDL_mixer drops a channel's effects when it finishes;
    // registered before playing, so that the first buffer is already scaled.
    Mix_RegisterEffect(number, ApplyGain, nullptr, &*channel);
    Mix_PlayChannel(number, channel->samples.get(), loop ? -1 : 0);
    return number;
}

void Speaker::Set(int number, float gain, bool paused) {
    Channel& channel = _channels[number];
    channel.target = paused ? 0 : gain;
    // The mixer pauses only once the ramp has reached 0, so a pause takes repeated calls to
    // complete.
    if (paused && channel.gain == 0) {
        Mix_Pause(number);
    } else if (Mix_Paused(number)) {
        Mix_Resume(number);
    }
}

void Speaker::Release(int number, float seconds) {
    Channel& channel = _channels[number];
    constexpr float inaudible = 0.001f;
    // From a gain of 0.5 over 0.4 seconds, the step is 0.5 / 17640. The floor keeps it above 0, so
    // that a gain still rising from 0 as it is read can come down again.
    channel.step = std::max(channel.gain.load(), inaudible) / (std::max(seconds, rampSeconds) * sampleRate);
    channel.target = 0;
    channel.isReleased = true;
}

void Speaker::Silence() {
    for (Channel& channel : _channels) {
        channel.target = 0;
    }
}

void Speaker::Tidy() {
    for (int number = 0; Channel & channel : _channels) {
        // A clip that ends by itself may never reach a gain of 0, as ApplyGain no longer runs for
        // it.
        if (channel.samples && channel.isReleased && (channel.gain == 0 || !Mix_Playing(number))) {
            Mix_HaltChannel(number);
            channel.samples.reset();
        }
        ++number;
    }
    std::erase_if(_loaded, [](const auto& entry) {
        // A count of 1 means that only the map holds the chunk. The null left by a failed load
        // counts 0, so it stays, and its `alen` is never read.
        return entry.second.use_count() == 1 && entry.second->alen > longestKept;
    });
}

void Speaker::ApplyGain(int, void* stream, int bytes, void* context) {
    Channel& channel = *static_cast<Channel*>(context);
    const float target = channel.target;
    const float step = channel.step;
    float gain = channel.gain;
    for (Vec2& sample : StereoSamples(stream, bytes)) {
        gain = MoveTowards(gain, target, step);
        sample *= gain;
    }
    channel.gain = gain;
}

void Speaker::Master(void* speaker, unsigned char* stream, int bytes) {
    float& limiterGain = static_cast<Speaker*>(speaker)->_limiterGain;
    for (Vec2& sample : StereoSamples(stream, bytes)) {
        sample *= masterGain;
        const float peak = std::max({std::abs(sample.x), std::abs(sample.y), ceiling});
        // Falls at once and recovers slowly: a peak of 1.6 gives at most 0.97 / 1.6, about 0.61.
        // Quiet samples count as the ceiling, so the gain never passes 1.
        limiterGain = std::min(limiterGain + limiterRecovery, ceiling / peak);
        sample *= limiterGain;
    }
}

std::shared_ptr<Mix_Chunk> Speaker::Load(const AudioClip& clip) {
    const auto [entry, isNew] = _loaded.try_emplace(clip.Name());
    // Only the first request reads the file, so a clip that cannot be loaded is logged once.
    if (isNew) {
        if (Mix_Chunk* samples = Mix_LoadWAV(Assets::Find(clip.File()).value_or("").c_str())) {
            entry->second.reset(samples, Mix_FreeChunk);
        } else {
            Log::Error("cannot load {}: {}", clip.File(), Mix_GetError());
        }
    }
    return entry->second;
}

}  // namespace engine
