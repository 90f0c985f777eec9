#pragma once

#include "engine/scene/scenes.h"
#include "game/core/prelude.h"
#include "game/core/scene_indexes.h"
#include "game/screens/setting_ui.h"

/// Leaves the boot scene for home before anything has been drawn.
class Boot : public Component {
public:
    void Awake() override {
        SettingUI::ApplyStoredHaptics();
        Scenes::Load(scenes::home);
    }
};
