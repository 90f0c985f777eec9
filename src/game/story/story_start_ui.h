#pragma once

#include "game/core/prelude.h"

namespace engine {
class Button;
class VideoPlayer;
}  // namespace engine

/// Plays the story film over a level, which stands still and silent until the film ends or is skipped.
class StoryStartUI : public Component {
public:
    Ref<Button> skipButton;
    Ref<VideoPlayer> videoPlayer;

    static void Describe(Type<StoryStartUI>& type);
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Skip();
    void EndReached(Ref<VideoPlayer> /*video*/) { Skip(); }

private:
    float volume = 0;  ///< The music's, to restore.
};
