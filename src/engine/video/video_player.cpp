/*
 * Keeps a film's clock in Update and its picture in Draw: the one adds up time and reports the
 * end, the other turns that time into a frame number. Awake opens the film; where that fails there
 * is no decoder, Length is 0, and the first Update while playing ends the film.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/video/video_decoder.h"

namespace engine {

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Base<Image>();
    REFLECT(type, clip, sound, onEnd, _time, _isPlaying, Play, Pause, Length);
}

void VideoPlayer::Awake() {
    Image::Awake();
    try {
        _decoder = std::make_shared<VideoDecoder>(Assets::Read("video/" + clip + ".ogv"));
        _picture = Texture::Blank(_decoder->Size());
        sprite = Sprite(_picture);
    } catch (const DataError& error) {
        Log::Error("Cannot play the film \"{}\": {}", clip, error.what());
    }
}

float VideoPlayer::Length() const {
    return _decoder ? static_cast<float>(_decoder->FrameCount()) / _decoder->FramesPerSecond() : 0;
}

void VideoPlayer::Play() {
    // Calling Play again while the film runs does not start the sound a second time.
    if (!std::exchange(_isPlaying, true) && sound) {
        sound->Play();
    }
}

void VideoPlayer::Pause() {
    _isPlaying = false;
    if (sound) {
        sound->Pause();
    }
}

void VideoPlayer::Update() {
    if (_isPlaying && (_time += Time::UnscaledDelta()) >= Length()) {
        // Cleared before the call, so that listeners find the film stopped.
        _isPlaying = false;
        onEnd.Invoke(this);
    }
}

void VideoPlayer::Draw(DrawList& list, const Rect& rect, Color tint) {
    if (!_decoder) {
        return;
    }
    // At 25 frames a second, 1.5 seconds give frame 37. The decoder clamps a number past the last
    // frame.
    const int frame = static_cast<int>(_time * _decoder->FramesPerSecond());
    if (std::exchange(_shownFrame, frame) != frame) {
        _picture.Update(_decoder->Frame(frame));
    }
    Image::Draw(list, rect, tint);
}

}  // namespace engine
