/*
 * Controls a Voice that AudioSystem owns and moves on in time. The source holds it weakly and
 * mostly sets flags, which the system acts on in its next update; once the system drops the voice,
 * the source simply counts as not playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    REFLECT(type, clip, loop, volume, group, playOnAwake, Play, Stop, Pause, UnPause);
    type.Property<&AudioSource::IsPlaying>("isPlaying");
    type.Property<&AudioSource::PlaybackTime>("time");
}

void AudioSource::OnEnable() {
    // An earlier `Play`, perhaps from another component's `Awake`, is not started over.
    if (playOnAwake && !IsPlaying()) {
        Play();
    }
}

void AudioSource::OnDisable() {
    if (const auto voice = _voice.lock(); IsPlaying() && Scenes::IsUnloading()) {
        // Without a source the voice plays on for a few frames, in which a source of the next
        // scene can take over the same loop. The pointer is reset first, so that `Stop` below does
        // not reach it.
        voice->source = nullptr;
        _voice.reset();
    }
    Stop();
}

void AudioSource::Play() {
    if (const auto voice = _voice.lock()) {
        // Asked for twice as a scene begins, a carried loop still must not start over.
        const bool goesOn = voice->isPaused || (voice->isCarried && loop);
        if (goesOn && voice->clip == clip && !voice->IsOver()) {
            UnPause();
            return;
        }
    }
    Stop();
    // Not `IsRunning`, since another component's `Awake` may come before this one's `OnEnable`.
    if (clip && IsEnabled() && object->IsActive() && !Scenes::IsUnloading()) {
        _voice = Service<AudioSystem>().Play(*this);
    }
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(_voice, {}).lock()) {
        voice->isStopped = true;
    }
}

void AudioSource::Pause() {
    if (IsPlaying()) {
        _voice.lock()->isPaused = true;
    }
}

void AudioSource::UnPause() {
    if (const auto voice = _voice.lock()) {
        voice->isPaused = false;
    }
}

bool AudioSource::IsPlaying() const {
    const auto voice = _voice.lock();
    return voice && !voice->isPaused && !voice->IsOver();
}

float AudioSource::PlaybackTime() const {
    const auto voice = _voice.lock();
    // A loop's time keeps growing over its rounds: 7 seconds into a clip of 3 gives 1.
    return voice && !voice->IsOver() ? static_cast<float>(std::fmod(voice->time, voice->clip.Length())) : 0;
}

}  // namespace engine
