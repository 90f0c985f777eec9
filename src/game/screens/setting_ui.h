#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/build_config.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine

/// The settings screen: volumes, haptics, language and the agreement pages.
class SettingUI : public Component {
public:
    Asset<Setting::BuildConfigSO> buildConfigSo;
    std::vector<Ref<Toggle>>
        languageToggles;  ///< Simplified Chinese, English, Japanese, Traditional Chinese.
    Ref<CanvasGroup> languageCanvasGroup;
    Ref<SceneObject> tips;  ///< Shown where the language cannot be changed.
    Ref<Slider> musicSlider;
    Ref<Slider> soundSlider;
    Ref<Text> musicVolume;
    Ref<Text> soundVolume;
    AudioClip soundTestAudio;
    Ref<Toggle> hapticToggle;
    Ref<Button> inputButton;
    Ref<Button> secretAgreementButton;
    Ref<Button> userAgreementButton;

    // Cloud save and the account; a screen may leave these out.
    Ref<Button> saveButton;
    Ref<Text> saveUIText;
    Ref<Button> uploadingButton;
    Ref<Button> downloadButton;
    Ref<Image> userAvatar;
    Ref<Text> userName;
    Ref<Text> userID;
    Ref<Text> contactText;

    /// Switches haptics as the player last chose. For the start of a run.
    static void ApplyStoredHaptics();

    static void Describe(Type<SettingUI>& type);
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// By its place in `languageToggles`.
    void ChangeLanguage(int index);
    /// Turns that language's toggle on.
    void GetLanguage(const std::string& language);
    void OnChangeLanguage(const std::string& /*language*/) {}
    void UpdateUserInfo() {}
    void ToCustomInput() {}

private:
    void ShowEnabledLanguages();
    void BindVolumes();
    void BindHaptics();
};
