/*
 * Registers the components of the controls and of their layout editor. The on-screen controls go
 * first, in a call of their own, and the others follow together.
 */
#include "game/components.h"

#include "game/controls/control_drag_handler.h"
#include "game/controls/control_switch.h"
#include "game/controls/controller_custom_setting.h"
#include "game/controls/controller_moving_event.h"
#include "game/controls/key_hint.h"
#include "game/controls/move_buttons.h"
#include "game/controls/setting_and_save.h"
#include "game/controls/setting_control.h"

void RegisterControlComponents() {
    Register<ControllerMovingEvent>();
    Register<ControlDragHandler, ControllerCustomSetting, ControlSwitch, KeyHint, MoveButtons, SettingAndSave,
             SettingControl>();
}
