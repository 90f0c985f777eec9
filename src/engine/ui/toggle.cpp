/*
 * Switches a value and its mark, and keeps to one active toggle in a group. Changes after Awake go
 * through Set, which finds the group afresh each time; the group stores no list or choice.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>();
    REFLECT(type, mark, onValueChanged, SetIsOn, SetIsOnWithoutNotify);
    type.Property<&Toggle::IsOn, &Toggle::Assign>("isOn");
}

void Toggle::Awake() {
    Selectable::Awake();
    Show(_isOn);
}

void Toggle::OnSubmit() {
    const auto* group = GetComponentInParent<ToggleGroup>();
    // In a group without allowSwitchOff, the active toggle can only go off when another displaces
    // it.
    if (IsInteractable() && (!_isOn || !group || group->allowSwitchOff)) {
        SetIsOn(!_isOn);
    }
}

void Toggle::Assign(bool on) {
    if (IsAwake()) {
        SetIsOn(on);
    } else {
        _isOn = on;
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) {
        return;
    }
    const auto* group = GetComponentInParent<ToggleGroup>();
    // Looked up before Show, since afterwards the search could find this toggle itself. The
    // displaced one goes off before this one's event, so listeners find the group settled.
    Toggle* displaced = on && group ? group->ActiveToggle() : nullptr;
    Show(on);
    if (displaced) {
        displaced->Set(false, notify);
    }
    if (notify) {
        onValueChanged.Invoke(on);
    }
}

void Toggle::Show(bool on) {
    _isOn = on;
    if (mark) {
        mark->SetActive(on);
    }
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    REFLECT(type, allowSwitchOff);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    auto toggles = GetComponentsInChildren<Toggle>(Inactive::Include);
    // Drops toggles whose nearest group is another one nested below this.
    std::erase_if(toggles,
                  [this](Toggle* toggle) { return toggle->GetComponentInParent<ToggleGroup>() != this; });
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto toggles = Toggles();
    const auto found = std::ranges::find_if(toggles, &Toggle::IsOn);
    return found == toggles.end() ? nullptr : *found;
}

}  // namespace engine
