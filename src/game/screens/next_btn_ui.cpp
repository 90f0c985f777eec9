/*
 * Leads on from a finished level. Each time it is enabled it reads the next level's number, sets
 * the text and badge by whether that level exists, is unlocked and is cleared, and listens for
 * taps. A tap checks again, then loads the next scene, fires `unlockEvent`, or passes the level to
 * the unlock panel and fires `lockEvent`.
 */
#include "game/screens/next_btn_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/my_click_event.h"
#include "game/core/ui_extension.h"
#include "game/core/vornic_expansion.h"
#include "game/level/level_manager.h"
#include "game/screens/unlock_level_panel.h"

namespace {

int NextLevel() {
    return MyClickEvent::instance()->ReturnNextLevel();
}

}  // namespace

void NextBtnUI::Describe(Type<NextBtnUI>& type) {
    REFLECT(type, unlockLevelPanel, endPanel, lockSp, unlockSp, clearSp, lockEvent, unlockEvent, infoText,
            lockImage, nextBtn, CheckNextLevelOver);
}

void NextBtnUI::OnEnable() {
    const bool isOver = CheckNextLevelOver();
    const int next = NextLevel();
    if (infoText) {
        infoText->text = isOver ? VornicExpansion::GetTranslationText("通用UI/未完待续", "未完待续")
                                : UiExtension::ReplaceBracesContent(
                                      VornicExpansion::GetTranslationText("通用UI/进入下一关", "进入第{0}关"),
                                      {std::to_string(next)});
    }
    if (lockImage) {
        LevelManager& level = LevelManager::Instance();
        const Sprite& open = level.CheckLevelIsClear(next) ? clearSp : unlockSp;
        // The lock wins over the clear record: a locked level gets `lockSp` even if it counts as
        // cleared.
        const Sprite& badge = level.CheckLevelIsUnlock(next) ? open : lockSp;
        lockImage->sprite = isOver ? Sprite() : badge;
        lockImage->object->SetActive(!isOver);
    }
    if (nextBtn) {
        nextBtn->onClick.AddListener(this, &NextBtnUI::GoOn);
    }
}

void NextBtnUI::OnDisable() {
    if (nextBtn) {
        // Without this each enabling would add another GoOn, and one tap would run it several
        // times.
        nextBtn->onClick.RemoveAllListeners();
    }
}

bool NextBtnUI::CheckNextLevelOver() const {
    // With 20 levels, a next level of 20 still exists and 21 is past the end.
    return NextLevel() > LevelManager::Instance().levelsCount;
}

void NextBtnUI::GoOn() {
    if (CheckNextLevelOver()) {
        MyClickEvent::instance()->MyLoadNextScene();
    } else if (LevelManager::Instance().CheckLevelIsUnlock(NextLevel())) {
        unlockEvent.Invoke();
    } else {
        endPanel->SetActive(false);
        unlockLevelPanel->unlockIndex = NextLevel();
        // The callback captures `endPanel` itself, so it can bring the panel back without going
        // through this button.
        unlockLevelPanel->EventTriggerAddListener([panel = endPanel] { panel->SetActive(true); });
        lockEvent.Invoke();
    }
}
