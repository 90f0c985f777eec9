#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/singletons.h"

namespace engine {
class AudioSource;
}

/// The scene's sound channels, and the two stored volumes. A channel plays one clip at a time; one that the
/// scene does not have stays silent.
class AudioControl : public SceneSingleton<AudioControl> {
public:
    static constexpr const char* MusicVolumeKey =
        "MusicVolume";  ///< Both a preference and a mixer parameter.
    static constexpr const char* SoundVolumeKey = "SoundVolume";
    static constexpr float defaultVolume = 0.5f;

    Ref<AudioSource> audioSourceRuning;
    Ref<AudioSource> audioSourceDamage;
    Ref<AudioSource> soundSource;
    AudioClip soundClick;
    Ref<AudioSource> audioSourceCharge;
    Ref<AudioSource> audioSourceCharging;
    float changeTime = 2;  ///< Seconds over which a new background track fades in.

    static void Describe(Type<AudioControl>& type);
    void Awake() override;
    void Start() override;

    /// 0 is -80 dB, and 1 is 0 dB.
    static float Remap01ToDB(float volume);
    /// These two take 0..1, and store it.
    void SetMusicVolume(float value);
    void SetSoundVolume(float value);
    /// Silences the music until its volume is set again, and leaves the stored volume alone.
    void MuteMusic();

    void ChangeBGM(const AudioClip& clip, float volume);
    void CloseBGM(float time);
    /// Plays on the background channel, unless the last such sound began less than 0.1 s ago.
    void AudioEventPlay(const AudioClip& clip, bool isLoop, float volume);
    void ChangeSoundEffect(const AudioClip& clip, float volume);
    void ChangeSoundEffectIntoClick() { ChangeSoundEffect(soundClick, 1); }
    void AudioMovementPlay(const AudioClip& clip, bool isLoop, float volume);
    void AudioMovementStop();
    void AudioDamagePlay(const AudioClip& clip, bool isLoop, float volume);
    void AudioChargePlay();
    void AudioChargingPlay(bool play);

private:
    Ref<AudioSource> audioSource;  ///< The background channel, on this object.
    double nowTime = 0;
    bool _isMusicMuted = false;
};
