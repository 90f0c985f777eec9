#pragma once

#include "game/core/build_config.h"

/// Shows or hides a scene's ways into the workshop, as the build switches say.
class EditMapConfig : public Component {
public:
    Asset<Setting::BuildConfigSO> buildConfigSo;
    std::vector<Ref<SceneObject>> CtrlObjects;

    static void Describe(Type<EditMapConfig>& type) { REFLECT(type, buildConfigSo, CtrlObjects); }

    void Awake() override {
        for (size_t i = 0; buildConfigSo && i < CtrlObjects.size(); ++i) {
            CtrlObjects[i]->SetActive(buildConfigSo->enableEditMap);
        }
    }
};
