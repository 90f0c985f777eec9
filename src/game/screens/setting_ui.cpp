/*
 * Connects the settings widgets to the stored preferences, to the audio, haptic and language
 * services, and to the agreement pages. OnEnable and OnDisable add and remove the listeners that
 * come and go with the screen, while Start adds those of the toggles and sliders once. Start also
 * brings the widgets into line with the stored language, volumes and haptics.
 */
#include "game/screens/setting_ui.h"

#include "engine/input/haptic_source.h"
#include "engine/localisation/localization.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/audio_control.h"
#include "game/core/localization_manager.h"
#include "game/core/message_event_center.h"
#include "game/level/level_manager.h"
#include "game/workshop/legacy/legacy_cloud_save.h"
#include "services/connection.h"

namespace {

// The order must match `languageToggles` and the flags in ShowEnabledLanguages: index 2 is
// Japanese in all three.
constexpr std::array<std::string_view, 4> languages{"Chinese", "English", "Japanese", "ChineseTraditional"};
constexpr const char* hapticKey = "Haptic";
constexpr int cloudSaveScene = 30;

std::string Percent(float volume) {
    // The cast drops the fraction, so 0.5 gives 50 and 0.759 gives 75.
    return std::to_string(static_cast<int>(volume * 100));
}

void OpenAgreement(const std::string& path) {
    // A ServiceError raised here is logged, and the screen carries on without the page.
    try {
        App().OpenUrl(Service<services::Connection>().AgreementUrl(path));
    } catch (const services::ServiceError& error) {
        Log::Error("无法打开协议页面：{}", error.what());
    }
}

}  // namespace

void SettingUI::ApplyStoredHaptics() {
    // With nothing stored the default of 1 applies, so haptics start on; any stored value other
    // than 1 turns them off.
    HapticSource::SetHapticsEnabled(Preferences::GetInt(hapticKey, 1) == 1);
}

void SettingUI::Describe(Type<SettingUI>& type) {
    REFLECT(type, buildConfigSo, languageToggles, languageCanvasGroup, tips, musicSlider, soundSlider,
            musicVolume, soundVolume, soundTestAudio, hapticToggle, inputButton, secretAgreementButton,
            userAgreementButton);
    REFLECT(type, saveButton, saveUIText, uploadingButton, downloadButton, userAvatar, userName, userID,
            contactText, ChangeLanguage, GetLanguage, UpdateUserInfo, ToCustomInput);
}

void SettingUI::OnEnable() {
    MessageEventCenter::AddListener(MessageType::OnChangeLanguage, this, &SettingUI::OnChangeLanguage);
    languageCanvasGroup->interactable = !LevelManager::Instance().IsMapEditScene();
    ShowEnabledLanguages();
    tips->SetActive(!languageCanvasGroup->interactable);
    if (saveButton) {
        saveButton->interactable = Scenes::ActiveIndex() == cloudSaveScene;
    }
    if (uploadingButton && downloadButton) {
        // The save object is looked up at the tap and not when the screen opens, so it need only
        // exist by then.
        uploadingButton->onClick.AddListener(this, [] { Ref(FindFirst<LegacyCloudSave>())->Save(); });
        downloadButton->onClick.AddListener(this, [] { Ref(FindFirst<LegacyCloudSave>())->Load(); });
    }
    secretAgreementButton->onClick.AddListener(this, [] { OpenAgreement("/legal/pub-term"); });
    userAgreementButton->onClick.AddListener(this, [] { OpenAgreement("/legal/pub-term-user"); });
}

void SettingUI::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::OnChangeLanguage, this, &SettingUI::OnChangeLanguage);
    // Undoes what OnEnable added; otherwise each reopening would add another listener and one tap
    // would act several times. Buttons that a screen leaves out are skipped.
    for (const Ref<Button>& button :
         {uploadingButton, downloadButton, secretAgreementButton, userAgreementButton}) {
        if (button) {
            button->onClick.RemoveListeners(this);
        }
    }
}

void SettingUI::ShowEnabledLanguages() {
    if (!buildConfigSo) {
        return;
    }
    const std::array offered{buildConfigSo->enableChineseSimple, buildConfigSo->enableEnglish,
                             buildConfigSo->enableJapanese, buildConfigSo->enableChineseTraditional};
    try {
        for (size_t index = 0; index < offered.size(); ++index) {
            // `at` throws when there are fewer toggles than flags. With three toggles the first
            // three are set, and the fourth flag ends in the log.
            languageToggles.at(index)->object->SetActive(offered[index]);
        }
    } catch (const std::exception& error) {
        Log::Error("设置语言开关失败：{}", error.what());
    }
}

void SettingUI::Start() {
    // This comes before the listeners below exist, so showing the present language does not run
    // ChangeLanguage.
    GetLanguage(Localization::Language());
    for (int index = 0; index < std::ssize(languageToggles); ++index) {
        languageToggles[index]->onValueChanged.AddListener(this, [this, index](bool on) {
            // A switch also turns the old toggle off; reacting to that as well would select the
            // language being left.
            if (on) {
                ChangeLanguage(index);
            }
        });
    }
    inputButton->onClick.AddListener(this, &SettingUI::ToCustomInput);
    BindVolumes();
    BindHaptics();
}

void SettingUI::BindVolumes() {
    constexpr float testVolume = 0.1f;
    const auto setMusic = [this](float volume) {
        AudioControl::Instance().SetMusicVolume(volume);
        musicVolume->text = Percent(volume);
    };
    const auto setSound = [this](float volume) {
        AudioControl::Instance().SetSoundVolume(volume);
        soundVolume->text = Percent(volume);
    };
    musicSlider->onValueChanged.AddListener(this, setMusic);
    soundSlider->onValueChanged.AddListener(this, setSound);
    if (soundTestAudio) {
        // This hangs on the slider alone: the direct call of `setSound` below does not run it.
        soundSlider->onValueChanged.AddListener(
            this, [this] { AudioControl::Instance().ChangeSoundEffect(soundTestAudio, testVolume); });
    }
    // The sliders take the stored values silently, and the two setters are then called by hand.
    // That way the volume and its label are set even where the stored value equals the one the
    // slider already had.
    musicSlider->SetValueWithoutNotify(
        Preferences::GetFloat(AudioControl::MusicVolumeKey, AudioControl::defaultVolume));
    soundSlider->SetValueWithoutNotify(
        Preferences::GetFloat(AudioControl::SoundVolumeKey, AudioControl::defaultVolume));
    setMusic(musicSlider->GetValue());
    setSound(soundSlider->GetValue());
}

void SettingUI::BindHaptics() {
    hapticToggle->onValueChanged.AddListener(this, [](bool on) {
        Preferences::SetInt(hapticKey, on ? 1 : 0);
        Preferences::Save();
        HapticSource::SetHapticsEnabled(on);
    });
    ApplyStoredHaptics();
    hapticToggle->SetIsOn(HapticSource::HapticsEnabled());
}

void SettingUI::ChangeLanguage(int index) {
    if (index >= 0 && index < std::ssize(languages)) {
        LocalizationManager::Instance().SetLanguage(std::string(languages[index]));
    }
}

void SettingUI::GetLanguage(const std::string& language) {
    // The shorter length bounds the loop, so a screen with fewer toggles is not read past its end.
    // A language that is not in the list changes nothing.
    for (size_t index = 0; index < std::min(languages.size(), languageToggles.size()); ++index) {
        if (languages[index] == language) {
            languageToggles[index]->SetIsOn(true);
        }
    }
}
