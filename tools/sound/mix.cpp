#include "mix.h"

#include <algorithm>
#include <map>
#include <numbers>

#include "reverb.h"

namespace sound {
namespace {

constexpr size_t kFadeDivisor = 8;  // A clip that does not loop fades over its last eighth.

void AddNote(Channels& channels, const Note& note, const Samples& voice) {
    size_t first = SampleCount(note.start);
    double angle = (note.pan + 1) * std::numbers::pi / 4;
    for (size_t side = 0; side < channels.size(); ++side) {
        double share = side == 0 ? std::cos(angle) : std::sin(angle);
        auto gain = static_cast<float>(note.gain * (channels.size() == 1 ? 1 : share));
        Samples& channel = channels[side];
        channel.resize(std::max(channel.size(), first + voice.size()));
        for (size_t i = 0; i < voice.size(); ++i) {
            channel[first + i] += gain * voice[i];
        }
    }
}

void AddTrack(Channels& channels, const Track& track, std::mt19937& random) {
    std::map<std::pair<double, double>, Samples> voices;
    for (const Note& note : track.notes) {
        Samples& voice = voices[{note.pitch, note.length}];
        if (voice.empty()) {
            voice = PlayNote(track.instrument, note.pitch, note.length, random);
        }
        AddNote(channels, note, voice);
    }
}

void WrapTail(Samples& channel, size_t count) {
    for (size_t i = count; i < channel.size(); ++i) {
        channel[i % count] += channel[i];
    }
}

void FadeOut(Samples& channel, size_t count) {
    size_t fade = count / kFadeDivisor;
    for (size_t i = 0; i < fade; ++i) {
        channel[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void Normalise(Channels& channels, float peak) {
    float loudest = 1e-9f;
    for (const Samples& channel : channels) {
        auto [low, high] = std::ranges::minmax(channel);
        loudest = std::max({loudest, -low, high});
    }
    for (Samples& channel : channels) {
        for (float& sample : channel) {
            sample *= peak / loudest;
        }
    }
}

}  // namespace

Channels Mix(const Recipe& recipe) {
    size_t count = SampleCount(recipe.seconds);
    Channels channels(recipe.stereo ? 2 : 1, Samples(count));
    std::mt19937 random;
    for (const Track& track : recipe.tracks) {
        AddTrack(channels, track, random);
    }
    if (recipe.reverb > 0) {
        AddReverb(channels, recipe.reverb, recipe.reverbTime);
    }
    for (Samples& channel : channels) {
        (recipe.loop ? WrapTail : FadeOut)(channel, count);
        channel.resize(count);
    }
    Normalise(channels, Amplitude(recipe.peak));
    return channels;
}

}  // namespace sound
