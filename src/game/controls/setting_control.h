#pragma once

#include "game/controls/controller_custom_setting.h"
#include "game/core/singletons.h"

class ControllerMovingEvent;

/// Applies the player's layout to the scene's on-screen controls.
class SettingControl : public SceneSingleton<SettingControl> {
public:
    using Layout = ControllerCustomSetting::CustomSettingSaveData;

    bool isUsingJoystick = false;
    Ref<SceneObject> ControlButton;  ///< The move buttons.
    Ref<SceneObject> fixedJoystick;
    Layout customSettingSaveData;

    static void Describe(Type<SettingControl>& type);
    /// Reads the layout through the scene's layout editor; without one the controls stay as they are.
    void Start() override;
    void ReSetting();
    void UpdateSettingData(const Layout& data);
    void JoystickSetting(const Layout& data);

private:
    Ref<ControllerMovingEvent> _controllerMovingEvent;
};
