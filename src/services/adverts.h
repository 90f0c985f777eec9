#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace services {

/// The advertising service. It plays the packaged clip, the template "AdvertClip", over the game.
class Adverts {
public:
    /// `completion` runs once, on the main thread, when the clip has played to its end; `cancel`, if there is
    /// one, when it is closed before. A request made while a clip is playing is dropped.
    static void ShowRewardedVideo(const std::string& placementKey, std::function<void()> completion,
                                  std::function<void()> cancel = {});
};

/// A clip that is playing: it counts down, holds the game's music, and outlasts a change of scene.
class AdvertClip : public engine::Component {
public:
    float secondsLeft = 6;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> progress;

    static void Describe(engine::Type<AdvertClip>& type);
    void Awake() override;
    void Update() override;
    void Close() { End(_cancel); }

private:
    friend Adverts;

    void End(const std::function<void()>& call);

    float _length = 0;
    std::function<void()> _completion;
    std::function<void()> _cancel;
    std::vector<engine::Ref<engine::AudioSource>> _heldMusic;
};

}  // namespace services
