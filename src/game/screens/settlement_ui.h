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
    /// The card stands to the right, so that the goal is seen to bloom; on a screen too narrow for that,
    /// where the drop would be under the card, it stands as far to the left instead.
    void StandClearOfTheDrop();

    Ref<SceneObject> mPlayer;
};
