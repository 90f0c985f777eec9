#include "engine/audio/audio_system.h"

#include "engine/core/clock.h"
#include "engine/scene/stages.h"

namespace engine {
namespace {

constexpr float silentDecibels = -80;
/// Long enough for the next scene's `Awake` and `Start` calls to ask for a loop again.
constexpr int handOverFrames = 3;
constexpr float sceneFadeSeconds = 0.4f;
/// The sound card runs a little behind the frames, so a clip that has ended is left this long to ring out.
constexpr double ringOutSeconds = 0.5;

}  // namespace

AudioSystem::AudioSystem() {
    Service<Stages>().On(Stage::Effects, [this] { Update(); });
}

std::weak_ptr<Voice> AudioSystem::Play(AudioSource& source) {
    const auto carried = std::ranges::find_if(_voices, [&source](const auto& voice) {
        return !voice->source && !voice->isStopped && voice->loop && source.loop &&
               voice->clip == source.clip;
    });
    const auto& voice = carried != _voices.end() ? *carried : _voices.emplace_back(std::make_shared<Voice>());
    voice->isCarried = voice->loop;
    voice->source = source;
    voice->clip = source.clip;
    voice->loop = source.loop;
    voice->framesAlone = 0;
    return voice;
}

void AudioSystem::Update() {
    std::erase_if(_voices, [this](const auto& voice) { return !Advance(*voice); });
    if (speaker) {
        speaker->Tidy();
    }
}

bool AudioSystem::Advance(Voice& voice) {
    const bool isAbandoned = !voice.source && ++voice.framesAlone > handOverFrames;
    const bool hasRungOut = !voice.loop && voice.time > voice.clip.Length() + ringOutSeconds;
    if (voice.isStopped || isAbandoned || hasRungOut) {
        if (voice.channel) {
            speaker->Release(*voice.channel, isAbandoned ? sceneFadeSeconds : 0);
        }
        return false;
    }
    voice.isCarried = false;
    // Sound starts here and not in `Play`, so that a volume set later in the same frame counts from the
    // start.
    const bool starts = !voice.isPaused && std::exchange(voice.isNew, false);
    if (!voice.isPaused && !starts) {
        voice.time += Time::UnscaledDelta();
    }
    if (speaker && voice.source) {
        if (starts) {
            voice.channel = speaker->Start(voice.clip, voice.loop, GainOf(*voice.source));
        } else if (voice.channel) {
            speaker->Set(*voice.channel, GainOf(*voice.source), voice.isPaused);
        }
    }
    return true;
}

float AudioSystem::GainOf(const AudioSource& source) const {
    const float level = decibels[static_cast<size_t>(source.group)];
    return level > silentDecibels && source.volume > 0 ? Clamp01(source.volume) * std::pow(10.f, level / 20)
                                                       : 0;
}

}  // namespace engine
