#pragma once

#include "game/core/prelude.h"
#include "game/player/state_type.h"

namespace engine {
class Toggle;
}

/// Chooses the forms that the map allows. At least one stays allowed.
class MapSettingUI : public Component {
public:
    Ref<Toggle> waterToggle;
    Ref<Toggle> iceToggle;
    Ref<Toggle> gasToggle;

    static void Describe(Type<MapSettingUI>& type);
    void Awake() override;
    void OnEnable() override;

private:
    Toggle& ToggleOf(StateType form) const;
    void Allow(StateType form, bool allowed);
};
