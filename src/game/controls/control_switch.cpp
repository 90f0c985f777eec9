/*
 * Decides frame by frame whether the touch controls or the key hints are in use, by the device
 * that was used last. The enabled state of `controls` is the only record of the mode: Update
 * compares it with the input, Switch changes it, and the alpha of the two groups follows it.
 */
#include "game/controls/control_switch.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/controls/controller_moving_event.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"
#include "game/screens/ui_controller.h"

namespace {

bool KeysWereUsedLast() {
    return InputDevice{Input::LastUsed()}.IsKeyboardOrGamepad();
}

}  // namespace

void ControlSwitch::Describe(Type<ControlSwitch>& type) {
    REFLECT(type, controls, touchGroup, hintGroup, formHints);
}

void ControlSwitch::Start() {
    Switch(!KeysWereUsedLast());
    controls->SetButtonColor();
}

void ControlSwitch::Update() {
    // A key or a gamepad is enough to leave the touch mode. The way back also needs a touch that
    // is down now, so a change of device alone does not bring the controls back.
    if (controls->IsEnabled() ? KeysWereUsedLast() : !KeysWereUsedLast() && Input::TouchCount() > 0) {
        Switch(!controls->IsEnabled());
    }
    // Read afresh, since Switch may just have changed it.
    const bool isTouch = controls->IsEnabled();
    if (!isTouch) {
        // While they are off, the controls do not hear of the editor's modes.
        controls->OnEditModeChange(LevelManager::Instance().IsInEditMode());
        for (const StateType form : formsByButton) {
            formHints[ButtonIndex(form)]->SetActive(LevelManager::Instance().Allows(form));
        }
    }
    const Ref<UIController> hud = UIController::instance();
    // A scene without a UIController counts as being played.
    const bool isPlaying = !hud || !(hud->IsPaused() || hud->IsLevelOver());
    touchGroup->alpha = isPlaying && isTouch ? 1 : 0;
    hintGroup->alpha = isPlaying && !isTouch ? 1 : 0;
}

void ControlSwitch::Switch(bool toTouch) {
    controls->SetEnabled(toTouch);
    // The move is taken over only on the way to the keys, and only for a drop that exists and may
    // be controlled.
    const Ref<PlayerFSM> drop = LevelManager::Instance().FirstDrop();
    if (const auto* input = drop ? drop->GetComponent<PlayerInput>() : nullptr;
        input && !toTouch && drop->canControl) {
        // The controls may already have overwritten the very key that turns them off.
        drop->targetHorizontalMove = input->ActionValue("Move").x;
    }
}
