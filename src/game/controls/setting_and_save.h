#pragma once

#include "game/core/prelude.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

/// An options panel that keeps three joystick preferences. The controls themselves follow only the layout.
class SettingAndSave : public Component {
public:
    static constexpr float defaultRadius = 250;

    Ref<Toggle> m_JoystickToggle;
    Ref<Slider> m_JoystickRadiusSlider;
    Ref<Toggle> m_ButtonToggle;
    bool isButtonNotJoystick = false;
    bool isJoystickFloating = false;
    float joystickRadius = defaultRadius;

    static void Describe(Type<SettingAndSave>& type);
    void ChangeJoystick(Ref<Toggle> toggle);
    void ChangeButton(Ref<Toggle> toggle);
    void ChangeJoystickRadius(Ref<Slider> slider);
    /// Shows what is stored.
    void StartSetting();
    void SaveSetting();
};
