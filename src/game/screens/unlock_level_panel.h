#pragma once

#include "game/core/prelude.h"

namespace engine {
class Button;
class EventTrigger;
class Text;
}  // namespace engine

/// Sells a locked level for leaves, and loads it.
class UnlockLevelPanel : public Component {
public:
    int unlockPrice = 3;
    int unlockIndex = 0;             ///< Set by whoever opens the panel.
    Ref<EventTrigger> eventTrigger;  ///< On the backdrop.
    Ref<Button> unlockBtn;
    Ref<Text> infoText;

    static void Describe(Type<UnlockLevelPanel>& type);
    void OnEnable() override;
    void OnDisable() override;

    /// For this showing, a tap on the backdrop runs the action, if any, and hides the panel.
    void EventTriggerAddListener(std::function<void()> action = {});
    /// The same as a tap on the backdrop.
    void Dismiss();
    bool CheckSucceed(int count) const;

private:
    void Unlock();
};
