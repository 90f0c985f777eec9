#include "game/story/story_start_ui.h"

#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/video/video_player.h"
#include "game/core/audio_control.h"
#include "game/level/level_manager.h"
#include "game/screens/ui_controller.h"

namespace {

constexpr std::array skippingActions{"Submit", "Cancel", "Jump", "Pause"};

void HoldLevel(bool held) {
    Time::SetScale(held ? 0 : 1);
    if (const Ref<UIController> hud = UIController::instance()) {
        hud->SetPlayerController(!held);
        // Or it would open the pause panel at the very press that skips the film.
        hud->SetEnabled(!held);
    }
}

}  // namespace

void StoryStartUI::Describe(Type<StoryStartUI>& type) {
    REFLECT(type, skipButton, videoPlayer, volume, Skip);
}

void StoryStartUI::Start() {
    volume = Preferences::GetFloat(AudioControl::MusicVolumeKey, AudioControl::defaultVolume);
    AudioControl::Instance().MuteMusic();
    videoPlayer->onEnd.AddListener(this, &StoryStartUI::EndReached);
    skipButton->onClick.AddListener(this, &StoryStartUI::Skip);
    // After the drops' own first frame.
    Invoke([] { HoldLevel(true); }, 0);
}

void StoryStartUI::LateUpdate() {
    if (std::ranges::any_of(skippingActions, Input::ActionPressed)) {
        Skip();
    }
}

void StoryStartUI::OnDestroy() {
    // Also where the scene changes under the film.
    Time::SetScale(1);
}

void StoryStartUI::Skip() {
    CancelInvoke();
    videoPlayer->Pause();
    Destroy(*object);
    HoldLevel(false);
    AudioControl::Instance().SetMusicVolume(volume);
    LevelManager::Instance().TimeStart();
}
