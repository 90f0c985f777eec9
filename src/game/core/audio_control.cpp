/*
 * Routes each kind of sound to its own channel and keeps the music and sound volumes. Clips go
 * through Play, which sets up the channel before starting it, while the charge channels only start
 * and stop with the clip they already have. Volume changes go through SetVolume, which updates
 * mixer and preference together; MuteMusic bypasses it so that the preference survives.
 */
#include "game/core/audio_control.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"

namespace {

void Play(const Ref<AudioSource>& channel, const AudioClip& clip, bool isLoop, float volume) {
    if (channel) {
        channel->clip = clip;
        channel->loop = isLoop;
        channel->volume = volume;
        channel->Play();
    }
}

void SetPlaying(const Ref<AudioSource>& channel, bool playing) {
    if (channel) {
        playing ? channel->Play() : channel->Stop();
    }
}

void SetVolume(const char* key, float value) {
    AudioMixer::SetFloat(key, AudioControl::Remap01ToDB(value));
    Preferences::SetFloat(key, value);
}

}  // namespace

void AudioControl::Describe(Type<AudioControl>& type) {
    REFLECT(type, audioSourceRuning, audioSourceDamage, soundSource, soundClick, audioSourceCharge,
            audioSourceCharging, changeTime, audioSource, _isMusicMuted);
    REFLECT(type, Remap01ToDB, SetMusicVolume, SetSoundVolume, MuteMusic, ChangeBGM, CloseBGM, AudioEventPlay,
            ChangeSoundEffect, ChangeSoundEffectIntoClick, AudioMovementPlay, AudioMovementStop,
            AudioDamagePlay, AudioChargePlay, AudioChargingPlay);
}

void AudioControl::Awake() {
    audioSource = GetComponent<AudioSource>();
}

void AudioControl::Start() {
    // A mute requested before Start must hold, and SetMusicVolume would clear it.
    if (!_isMusicMuted) {
        SetMusicVolume(Preferences::GetFloat(MusicVolumeKey, defaultVolume));
    }
    SetSoundVolume(Preferences::GetFloat(SoundVolumeKey, defaultVolume));
}

// Converts a linear volume to decibels: 1 gives 0, 0.5 about -6, and 0.0001 gives -80. Zero and
// below use that last value, because the logarithm of 0 is not finite.
float AudioControl::Remap01ToDB(float volume) {
    constexpr float faintest = 0.0001f;
    return 20 * std::log10(volume > 0 ? volume : faintest);
}

void AudioControl::SetMusicVolume(float value) {
    _isMusicMuted = false;
    SetVolume(MusicVolumeKey, value);
}

void AudioControl::SetSoundVolume(float value) {
    SetVolume(SoundVolumeKey, value);
}

void AudioControl::MuteMusic() {
    _isMusicMuted = true;
    AudioMixer::SetFloat(MusicVolumeKey, Remap01ToDB(0));
}

void AudioControl::ChangeBGM(const AudioClip& clip, float volume) {
    if (audioSource) {
        // Starts silent, since the tween then raises the volume to its target.
        Play(audioSource, clip, true, 0);
        TweenProperty(this, *audioSource, &AudioSource::volume, volume, changeTime);
    }
}

void AudioControl::CloseBGM(float time) {
    if (audioSource) {
        // Only the volume falls; the channel is not stopped here.
        TweenProperty(this, *audioSource, &AudioSource::volume, 0, time);
    }
}

void AudioControl::AudioEventPlay(const AudioClip& clip, bool isLoop, float volume) {
    // The small tolerance lets a gap of 0.1 s pass despite floating-point rounding. After a sound
    // at 5.00 s, one at 5.05 s is dropped and one at 5.10 s plays.
    constexpr double shortestGap = 0.1 - 1e-6;
    if (Time::Now() - nowTime >= shortestGap) {
        // Only a sound that passes moves the time on, so a stream of dropped requests cannot block
        // the channel for good.
        nowTime = Time::Now();
        // This replaces the background track's clip, as both share the channel.
        Play(audioSource, clip, isLoop, volume);
    }
}

void AudioControl::ChangeSoundEffect(const AudioClip& clip, float volume) {
    Play(soundSource, clip, false, volume);
}

void AudioControl::AudioMovementPlay(const AudioClip& clip, bool isLoop, float volume) {
    Play(audioSourceRuning, clip, isLoop, volume);
}

void AudioControl::AudioMovementStop() {
    SetPlaying(audioSourceRuning, false);
}

void AudioControl::AudioDamagePlay(const AudioClip& clip, bool isLoop, float volume) {
    Play(audioSourceDamage, clip, isLoop, volume);
}

void AudioControl::AudioChargePlay() {
    SetPlaying(audioSourceCharge, true);
}

void AudioControl::AudioChargingPlay(bool play) {
    SetPlaying(audioSourceCharging, play);
}
