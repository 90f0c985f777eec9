/*
 * Carries a saved layout onto the live controls. Start fetches it through the editor,
 * UpdateSettingData keeps a copy, and ReSetting finds the scene objects before JoystickSetting
 * places them, so it can be repeated without reading the layout again.
 */
#include "game/controls/setting_control.h"

#include "game/controls/controller_moving_event.h"

void SettingControl::Describe(Type<SettingControl>& type) {
    REFLECT(type, isUsingJoystick, ControlButton, fixedJoystick, customSettingSaveData, ReSetting);
}

void SettingControl::Start() {
    // The editor is found even while it is closed.
    if (auto* editor = FindFirst<ControllerCustomSetting>(Inactive::Include)) {
        UpdateSettingData(editor->ReturnSettingDate());
    }
}

void SettingControl::ReSetting() {
    _controllerMovingEvent = ControllerMovingEvent::Existing();
    // A reference set in the scene wins over the tag search.
    if (!fixedJoystick) {
        fixedJoystick = FindWithTag("JoystickFixed");
    }
    if (!ControlButton) {
        ControlButton = FindWithTag("ControlButton");
    }
    JoystickSetting(customSettingSaveData);
}

void SettingControl::UpdateSettingData(const Layout& data) {
    customSettingSaveData = data;
    ReSetting();
}

void SettingControl::JoystickSetting(const Layout& data) {
    if (!_controllerMovingEvent) {
        return;
    }
    ControllerMovingEvent& controls = *_controllerMovingEvent;
    // With 5 stored entries and 7 buttons, the last two buttons keep their places.
    for (size_t index = 0; index < std::min(data.ctrlDataList.size(), controls.btnList.size()); ++index) {
        data.ctrlDataList[index].ApplyTo(*controls.btnList[index]);
        // Must follow ApplyTo, which sets the position and size being checked.
        ControllerCustomSetting::KeepOnScreen(*controls.btnList[index]);
    }
    data.joyStickCtrlData.ApplyTo(*controls.moveParent);
    ControllerCustomSetting::KeepOnScreen(*controls.moveParent);
    isUsingJoystick = data.isJoyStick;
    controls.isButtonNotJoystick = !isUsingJoystick;
    fixedJoystick->SetActive(isUsingJoystick);
    ControlButton->SetActive(!isUsingJoystick);
}
