/*
 * Copies the level's allowed forms into three toggles when the panel is enabled, and writes each
 * change back to the level at once.
 */
#include "game/editor/screens/map_setting_ui.h"

#include "engine/ui/toggle.h"
#include "game/level/level_manager.h"

void MapSettingUI::Describe(Type<MapSettingUI>& type) {
    REFLECT(type, waterToggle, iceToggle, gasToggle);
}

void MapSettingUI::Awake() {
    for (const StateType form : formsByButton) {
        ToggleOf(form).onValueChanged.AddListener(this, [this, form](bool on) { Allow(form, on); });
    }
}

void MapSettingUI::OnEnable() {
    for (const StateType form : formsByButton) {
        // Set silently, so that showing the level's state does not write to it through Allow.
        ToggleOf(form).SetIsOnWithoutNotify(LevelManager::Instance().Allows(form));
    }
}

Toggle& MapSettingUI::ToggleOf(StateType form) const {
    // Every form other than water and ice ends up at the gas toggle.
    return *(form == StateType::Water ? waterToggle : form == StateType::Ice ? iceToggle : gasToggle);
}

void MapSettingUI::Allow(StateType form, bool allowed) {
    LevelManager::AllowedForms& forms = LevelManager::Instance().statesChangeList;
    forms[ButtonIndex(form)].b = allowed;
    // If water is the last form allowed and is switched off, no flag is left; switching its toggle
    // on again calls Allow once more, which restores the flag.
    if (std::ranges::none_of(forms, &StateItem::b)) {
        ToggleOf(form).SetIsOn(true);
    }
}
