/*
 * Moves three joystick preferences between storage, the panel's widgets and this component's
 * fields. The Change methods copy a widget into its field, StartSetting fills the widgets from
 * storage, and SaveSetting writes the fields back. StartSetting has to run before SaveSetting, or
 * the fields' initial values may replace what was stored.
 */
#include "game/controls/setting_and_save.h"

#include "engine/storage/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/controls/setting_control.h"

namespace {

constexpr const char* floatingKey = "isJoystickFloating";
constexpr const char* buttonsKey = "isButtonNotJoystick";
constexpr const char* radiusKey = "joystickRadius";

}  // namespace

void SettingAndSave::Describe(Type<SettingAndSave>& type) {
    REFLECT(type, m_JoystickToggle, m_JoystickRadiusSlider, m_ButtonToggle, isButtonNotJoystick,
            isJoystickFloating, joystickRadius, ChangeJoystick, ChangeButton, ChangeJoystickRadius,
            StartSetting, SaveSetting);
}

void SettingAndSave::ChangeJoystick(Ref<Toggle> toggle) {
    isJoystickFloating = toggle->IsOn();
}

void SettingAndSave::ChangeButton(Ref<Toggle> toggle) {
    isButtonNotJoystick = toggle->IsOn();
}

void SettingAndSave::ChangeJoystickRadius(Ref<Slider> slider) {
    joystickRadius = slider->GetValue();
}

void SettingAndSave::StartSetting() {
    m_JoystickToggle->SetIsOn(Preferences::GetInt(floatingKey) == 1);
    m_ButtonToggle->SetIsOn(Preferences::GetInt(buttonsKey) == 1);
    m_JoystickRadiusSlider->SetValue(Preferences::GetFloat(radiusKey, defaultRadius));
    // Copied explicitly, so that the fields match the widgets without relying on a change event.
    ChangeJoystick(m_JoystickToggle);
    ChangeButton(m_ButtonToggle);
    ChangeJoystickRadius(m_JoystickRadiusSlider);
}

void SettingAndSave::SaveSetting() {
    Preferences::SetInt(floatingKey, isJoystickFloating ? 1 : 0);
    Preferences::SetInt(buttonsKey, isButtonNotJoystick ? 1 : 0);
    Preferences::SetFloat(radiusKey, joystickRadius);
    Preferences::Save();
    // ReSetting applies the layout that SettingControl already holds. It is skipped where the
    // scene has no such control or no object tagged as the player.
    if (SettingControl* controls = SettingControl::Existing(); controls && FindWithTag("Player")) {
        controls->ReSetting();
    }
}
