/*
 * Takes leaves in exchange for a locked level and then loads it. The opener sets unlockIndex
 * before showing the panel, because OnEnable builds the question from it. A player with too few
 * leaves is passed to UIController's leaf panel, whose action brings this one back.
 */
#include "game/screens/unlock_level_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/text.h"
#include "game/core/my_click_event.h"
#include "game/core/ui_extension.h"
#include "game/core/vornic_expansion.h"
#include "game/level/level_manager.h"
#include "game/progression/life_leaf_manager.h"
#include "game/screens/ui_controller.h"

void UnlockLevelPanel::Describe(Type<UnlockLevelPanel>& type) {
    REFLECT(type, unlockPrice, unlockIndex, eventTrigger, unlockBtn, infoText, Dismiss, CheckSucceed);
}

void UnlockLevelPanel::OnEnable() {
    if (unlockBtn) {
        unlockBtn->onClick.AddListener(this, &UnlockLevelPanel::Unlock);
    }
    if (infoText) {
        // The price fills the braces and the level number goes on the end: price 3 and index 5
        // give "是否花费3片叶子解锁关卡5".
        infoText->text =
            UiExtension::ReplaceBracesContent(
                VornicExpansion::GetTranslationText("通用UI/花费叶子解锁关卡", "是否花费{0}片叶子解锁关卡"),
                {std::to_string(unlockPrice)}) +
            std::to_string(unlockIndex);
    }
}

// Listeners last for one showing. Left in place, they would pile up, and one click would unlock
// and pay several times.
void UnlockLevelPanel::OnDisable() {
    if (unlockBtn) {
        unlockBtn->onClick.RemoveAllListeners();
    }
    if (eventTrigger) {
        eventTrigger->onPointerClick.Clear();
    }
}

void UnlockLevelPanel::EventTriggerAddListener(std::function<void()> action) {
    eventTrigger->onPointerClick.AddListener(this, [this, action = std::move(action)] {
        if (action) {
            action();
        }
        object->SetActive(false);
    });
}

void UnlockLevelPanel::Dismiss() {
    // The hiding is done by the listener from EventTriggerAddListener, so that must have been
    // called for this showing.
    eventTrigger->onPointerClick.Invoke();
}

bool UnlockLevelPanel::CheckSucceed(int count) const {
    // Having exactly the price is enough.
    return LifeLeafManager::Instance().lifeLeafCount >= count;
}

void UnlockLevelPanel::Unlock() {
    if (!CheckSucceed(unlockPrice)) {
        // The action holds its own reference to the panel's object, which it shows again for
        // another try.
        UIController::instance()->ShowCommonLifeLeafPanel([panel = Ref(object)] { panel->SetActive(true); });
        return;
    }
    LifeLeafManager::Instance().AddLifeLeafCount(-unlockPrice);
    LevelManager::Instance().UnlockLevel(unlockIndex, true);
    MyClickEvent::instance()->MyLoadNextScene(unlockIndex);
}
