/*
 * Shows how many leaves the first drop has spent, and sends a press of the button to UIController.
 * The text is filled in OnEnable alone, so a count that changes later shows at the next enabling.
 * OnDisable takes the listener away again, so that repeated openings do not add up to several
 * calls for one press.
 */
#include "game/adverts/ad_recover_life_leaves.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ui_extension.h"
#include "game/core/vornic_expansion.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"
#include "game/screens/ui_controller.h"

void AdRecoverLifeLeaves::Describe(Type<AdRecoverLifeLeaves>& type) {
    REFLECT(type, recoverLifeLeavesInfoText, recoverLifeLeavesButton, Interactable);
}

void AdRecoverLifeLeaves::OnEnable() {
    if (recoverLifeLeavesInfoText) {
        const Ref<PlayerFSM> drop = LevelManager::Instance().FirstDrop();
        // The count takes the place of {0}; without a drop it is 0.
        recoverLifeLeavesInfoText->text = UiExtension::ReplaceBracesContent(
            VornicExpansion::GetTranslationText("广告UI/广告提示4", "本关复活消耗叶子数<size=24>{0}</size>"),
            {std::to_string(drop ? drop->DieForLeavesCount() : 0)});
    }
    if (recoverLifeLeavesButton) {
        recoverLifeLeavesButton->onClick.AddListener(this,
                                                     [] { UIController::instance()->AdRecoverLifeLeaves(); });
    }
}

void AdRecoverLifeLeaves::OnDisable() {
    if (recoverLifeLeavesButton) {
        recoverLifeLeavesButton->onClick.RemoveAllListeners();
    }
}

// RewardManager turns the button off here after the award; OnEnable does not turn it on again.
void AdRecoverLifeLeaves::Interactable(bool interactable) {
    if (recoverLifeLeavesButton) {
        recoverLifeLeavesButton->interactable = interactable;
    }
}
