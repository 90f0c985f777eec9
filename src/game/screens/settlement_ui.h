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
    static constexpr float fullScale = 2;

    /// The card stands to the right of the screen. Where, once grown, it would cover the drop or the goal's
    /// bloom, it stands as far to the left instead; it does not move again.
    void StandClearOfTheGoal();

    Ref<SceneObject> mPlayer;
};
