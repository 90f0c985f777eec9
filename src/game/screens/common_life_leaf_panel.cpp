/*
 * Runs a caller's action when the close button is clicked, listening only while the panel is
 * enabled.
 */
#include "game/screens/common_life_leaf_panel.h"

#include "engine/ui/button.h"

void CommonLifeLeafPanel::Describe(Type<CommonLifeLeafPanel>& type) {
    REFLECT(type, btnClose, OnButtonClick);
}

void CommonLifeLeafPanel::OnEnable() {
    if (btnClose) {
        btnClose->onClick.AddListener(this, &CommonLifeLeafPanel::OnButtonClick);
    }
}

void CommonLifeLeafPanel::OnDisable() {
    if (btnClose) {
        btnClose->onClick.RemoveListeners(this);
    }
}

void CommonLifeLeafPanel::OnButtonClick() {
    // Emptied before the call, so a second click does nothing and the action may itself set a new
    // one.
    if (const auto action = std::exchange(onclickAction, {})) {
        action();
    }
}
