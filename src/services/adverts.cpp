/*
 * Plays one advert clip at a time and reports how it ended. ShowRewardedVideo creates the clip and
 * hands it both callbacks; Update counts down to the completion, and Close leads to the
 * cancellation. Both go through End, which lets just one of them through.
 */
#include "services/adverts.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace services {

using namespace engine;

void Adverts::ShowRewardedVideo(const std::string& placementKey, std::function<void()> completion,
                                std::function<void()> cancel) {
    if (FindFirst<AdvertClip>()) {
        return;
    }
    Log::Info("Playing the advert of placement \"{}\"", placementKey);
    const Ref<AdvertClip> clip = Instantiate("AdvertClip").GetComponent<AdvertClip>();
    clip->_completion = std::move(completion);
    clip->_cancel = std::move(cancel);
}

void AdvertClip::Describe(Type<AdvertClip>& type) {
    REFLECT(type, secondsLeft, countdown, progress, Close);
}

void AdvertClip::Awake() {
    KeepAcrossScenes(*object);
    // The starting length is kept because secondsLeft shrinks, and Update needs both for the
    // progress.
    _length = secondsLeft;
    for (AudioSource* source : FindAll<AudioSource>()) {
        // Only music that is playing now is held, so End doesn't start a source that was already
        // paused.
        if (source->group == AudioGroup::Music && source->IsPlaying()) {
            source->Pause();
            _heldMusic.emplace_back(source);
        }
    }
}

void AdvertClip::Update() {
    secondsLeft -= Time::UnscaledDelta();
    // Rounds up and stops at 1: with 5.2 seconds left it shows 6, with 0.3 it shows 1.
    countdown->text = fmt::format("{:.0f}", std::ceil(std::max(secondsLeft, 1.f)));
    progress->fillAmount = Clamp01(1 - secondsLeft / _length);
    if (secondsLeft <= 0) {
        End(_completion);
    }
}

void AdvertClip::End(const std::function<void()>& call) {
    // Once the clip is being destroyed, a late Close or Update must not run a second callback.
    if (IsDoomed()) {
        return;
    }
    Destroy(*object);
    for (const Ref<AudioSource>& source : _heldMusic) {
        // The clip outlasts scene changes, so a source it paused may be gone by now.
        if (source) {
            source->UnPause();
        }
    }
    if (call) {
        call();
    }
}

}  // namespace services
