#pragma once

#include "engine/reflection/event.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace engine {

class AudioSource;
class VideoDecoder;

/// An image that plays a film once, from its first frame on. It follows unscaled frame time, and decodes only
/// when it is drawn, so a run is the same without a display.
class VideoPlayer : public Image {
public:
    std::string clip;  ///< The path under video/, without ".ogv".
    Ref<AudioSource> sound;
    Event<Ref<VideoPlayer>> onEnd;

    static void Describe(Type<VideoPlayer>& type);
    void Awake() override;
    void Start() override { Play(); }
    void Update() override;
    void Draw(DrawList& list, const Rect& rect, Color tint) override;

    void Play();
    void Pause();
    /// In seconds. A film that cannot be read is logged, and has no length.
    float Length() const;

private:
    std::shared_ptr<VideoDecoder> _decoder;
    Texture _picture;
    int _shownFrame = -1;
    float _time = 0;
    bool _isPlaying = false;
};

}  // namespace engine
