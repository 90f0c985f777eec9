#pragma once

#include <vector>

#include "engine/reflection/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

/// A check box, a tab, or one of several choices.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<SceneObject> mark;  ///< Shown while it is on.
    Event<bool> onValueChanged;

    static void Describe(Type<Toggle>& type);
    void Awake() override;
    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;

    bool IsOn() const { return _isOn; }
    /// Turning it on turns the rest of its group off; all have changed before any listener hears of it.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

private:
    /// Data gives the first state, which nobody is told of.
    void Assign(bool on);
    void Set(bool on, bool notify);
    void Show(bool on);

    bool _isOn = false;
};

/// Lets at most one of the toggles below it be on. A toggle belongs to the nearest group above it.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;  ///< Whether the player may turn off the one that is on.

    static void Describe(Type<ToggleGroup>& type);
    std::vector<Toggle*> Toggles() const;
    /// Null where none is on.
    Toggle* ActiveToggle() const;
};

}  // namespace engine
