#pragma once

#include "game/core/prelude.h"

/// The level-end panel: it grows into view, to a scale of 2, and then holds the drop still.
class SettlementUI : public Component {
public:
    static void Describe(Type<SettlementUI>& type);
    void Awake() override { mPlayer = FindWithTag("Player"); }
    void OnEnable() override;
    void StopTime();

private:
    Ref<SceneObject> mPlayer;
};
