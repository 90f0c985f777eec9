/*
 * Keeps the display over a level up to date and carries out what its buttons ask for. Each frame
 * it reads the time and the list of drops from LevelManager, while health and leaf counts are
 * refreshed when others call in. A pause takes two steps: TogglePause only raises flags, and
 * FixedUpdate then flips the panel and passes control and the level timer through
 * SetPlayerController. There are two sets of compasses, one rebuilt when the number of drops
 * changes and one that a delayed call clears. A scene may leave parts out, so references are
 * tested before many of the uses.
 */
#include "game/screens/ui_controller.h"

#include "engine/input/input.h"
#include "engine/localisation/localization.h"
#include "engine/physics/body.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/adverts/ad_manager.h"
#include "game/adverts/reward_manager.h"
#include "game/core/message_event_center.h"
#include "game/core/my_click_event.h"
#include "game/core/time_text.h"
#include "game/core/vornic_expansion.h"
#include "game/devices/plant/tree_grow_up.h"
#include "game/level/final_destination.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"
#include "game/screens/common_life_leaf_panel.h"
#include "game/screens/compass.h"
#include "game/screens/life_tree_ui_tip.h"
#include "game/screens/tips_ui.h"
#include "game/workshop/map_net.h"

namespace {

constexpr const char* playerNumberKey = "PlayerNumber";

// An unset part is skipped, so callers can pass parts that their scene may not have.
void Hide(const Ref<SceneObject>& part) {
    if (part) {
        part->SetActive(false);
    }
}

// Without a template nothing is made, so a scene can leave out one kind of compass and keep the
// others.
void AddCompass(const Template& source, Transform& parent, const Ref<ICompassTarget>& target) {
    if (source) {
        Ref(Instantiate(source, &parent).GetComponent<Compass>())->compassTarget = target;
    }
}

}  // namespace

void UIController::Describe(Type<UIController>& type) {
    REFLECT(type, buildConfigSo, _panel, unlockTimeText, healthList, healthIcon, leafCountText,
            hideLeafCountX, nextAdButton, nextButton, IosLeaderButton, lifeLeafPanel, tipsPanel,
            lifeTreeUITip);
    REFLECT(type, levelText, levelTime, switchPlayerButton, playerNumber, commonLifeLeafPanel, clearBtn,
            playerCompassParent, compassParent, playerTemplate, saveTemplate, endTemplate, isPanelShowChange,
            isPressed, _playerCompassCount);
    REFLECT(type, UpdateHealth, UpdateLeaf, TogglePause, SetPlayerController, PlayerFreezed, PlayerUnfreezed,
            OfferLeaves, ShowCompass, HideCompass, NextLevel, RestartLevel, OnClickHomeButton,
            TestPlayerNumber, ClearLevel);
    REFLECT(type, AdvertisementNextLevel, AdvertisementLifeLeafForReborn, AdvertisementLifeLeafForStore,
            AdvertisementLifeLeafForTitle, AdGrowLifeLeaf, AdRecoverLifeLeaves);
}

void UIController::Awake() {
    Hide(_panel);
    Hide(clearBtn);
}

void UIController::OnEnable() {
    MessageEventCenter::AddListener(MessageType::OnLevelTimeChange, this, &UIController::OnLevelTimeChange);
}

void UIController::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::OnLevelTimeChange, this,
                                       &UIController::OnLevelTimeChange);
}

void UIController::Start() {
    // Written once here and again on each language change, because the translated word is built
    // into the text.
    ShowTitle();
    Localization::Changed().AddListener(this, &UIController::ShowTitle);
    // Both parts must exist before the button is wired, which is why ApplyPlayerNumber can use the
    // field without a test. The field starts at 1 when no number has been stored.
    if (switchPlayerButton && playerNumber) {
        playerNumber->SetText(std::to_string(Preferences::GetInt(playerNumberKey, 1)));
        switchPlayerButton->onClick.AddListener(this, &UIController::ApplyPlayerNumber);
    }
}

void UIController::ShowTitle() {
    if (!levelText) {
        return;
    }
    // With scene state 5 and the word "关卡" the title reads "关卡 5". A level from the editor shows
    // the chosen map's name instead, and with no map chosen the text stays as it was.
    if (!LevelManager::Instance().isEditLevel) {
        levelText->text = fmt::format("{} {}", VornicExpansion::GetTranslationText("通用UI/关卡", "关卡"),
                                      LevelManager::Instance()._sceneState);
    } else if (const auto map = MapNet::Chosen()) {
        levelText->text = map->name;
    }
}

void UIController::Update() {
    // A press that the interface has already used as a cancel does not also toggle the pause.
    if (Input::ActionPressed("Pause") && EventSystem::IsEnabled() && !EventSystem::UsedCancel()) {
        TogglePause();
    }
    UpdateTime();
    CheckPlayerCount();
}

void UIController::TogglePause() {
    // Several presses before the next physics step count as one, since isPressed stays set until
    // FixedUpdate has handled the first. The leaf panel blocks only opening: with the pause panel
    // already up, IsPaused() lets the press through to close it.
    if (!_panel || isPressed || IsLevelOver() ||
        (lifeLeafPanel && lifeLeafPanel->IsActiveSelf() && !IsPaused())) {
        return;
    }
    Log::Info("界面打开");
    isPanelShowChange = true;
    isPressed = true;
}

void UIController::FixedUpdate() {
    // Reading and clearing the flag together makes one request flip the panel once, however many
    // physics steps follow.
    if (std::exchange(isPanelShowChange, false)) {
        isPressed = false;
        // Taken before the flip, because the old state is also the control to hand over. An open
        // panel gives true, so it closes and the drops get control back; a closed one gives false,
        // so it opens and they lose it.
        const bool shown = IsPaused();
        _panel->SetActive(!shown);
        SetPlayerController(shown);
    }
    // The editor hides the display, and would begin its next play-test behind a forgotten pause panel.
    if (IsPaused() && LevelManager::Instance().IsInEditMode()) {
        Hide(_panel);
    }
}

void UIController::UpdateTime() {
    if (levelTime) {
        WriteTimeText(levelTime->text, LevelManager::Instance().time);
    }
}

void UIController::UpdateHealth() {
    // The icons follow the first drop only. With no drop the old icons stay.
    const Ref<PlayerFSM> drop = LevelManager::Instance().FirstDrop();
    if (!healthList || !drop) {
        return;
    }
    // The list is rebuilt from nothing, one icon for each point: health 3 makes three, and 0 or
    // less leaves it empty.
    healthList->DestroyChildren();
    for (int point = 0; point < drop->parameter.health; ++point) {
        Instantiate(healthIcon, healthList.Get());
    }
}

void UIController::UpdateLeaf(int count) {
    if (leafCountText) {
        leafCountText->text = fmt::format("{}{}", hideLeafCountX ? "" : "x ", count);
    }
}

void UIController::SetPlayerController(bool control) {
    LevelManager& level = LevelManager::Instance();
    if (level.IsInEditMode()) {
        return;
    }
    for (const Ref<PlayerFSM>& drop : level.playerFsms) {
        drop->SetControl(control);
    }
    // The timer runs exactly while the drops can be controlled, hence the inverted flag.
    level.TimePause(!control);
}

void UIController::PlayerFreezed() {
    for (const Ref<PlayerFSM>& drop : LevelManager::Instance().playerFsms) {
        drop->parameter.rb2D->SetKinematic(true);
        // Clearing the velocity as well means the body keeps no earlier speed to go on with once
        // PlayerUnfreezed makes it dynamic again.
        drop->parameter.rb2D->velocity = {};
    }
}

void UIController::PlayerUnfreezed() {
    for (const Ref<PlayerFSM>& drop : LevelManager::Instance().playerFsms) {
        drop->parameter.rb2D->SetKinematic(false);
    }
}

void UIController::ShowCommonLifeLeafPanel(std::function<void()> clickAction) {
    if (commonLifeLeafPanel) {
        commonLifeLeafPanel->object->SetActive(true);
        // Each call replaces the action of the one before. OfferLeaves passes an empty action, so
        // none is left over from an earlier offer.
        commonLifeLeafPanel->onclickAction = std::move(clickAction);
    }
}

void UIController::ShowLevelEnd() {
    Hide(nextAdButton);
    if (nextButton) {
        // From here on IsLevelOver() is true, which also stops TogglePause from opening the pause
        // panel.
        nextButton->SetActive(true);
    }
    if (unlockTimeText) {
        unlockTimeText->text.clear();
    }
    Hide(IosLeaderButton);
}

void UIController::CheckPlayerCount() {
    // The stored count starts at 0, so the first frame that finds a drop builds the compasses.
    // Frames with an unchanged count cost only this comparison.
    if (playerCompassParent && std::ssize(LevelManager::Instance().playerFsms) != _playerCompassCount) {
        ShowPlayerCompass();
    }
}

void UIController::ShowPlayerCompass() {
    const auto& drops = LevelManager::Instance().playerFsms;
    // Stored first so that the next CheckPlayerCount finds the counts equal. That caller has also
    // tested playerCompassParent, which is used here without a test.
    _playerCompassCount = static_cast<int>(drops.size());
    playerCompassParent->DestroyChildren();
    for (const Ref<PlayerFSM>& drop : drops) {
        AddCompass(playerTemplate, *playerCompassParent, drop);
    }
}

void UIController::ShowCompass(float duration) {
    HideCompass();
    // An earlier countdown must end here, or it would clear the new compasses too soon. After two
    // calls of 10 seconds made 6 seconds apart, the first would remove the second's set after 4.
    _hideCompassTween.Kill();
    if (!compassParent) {
        return;
    }
    _treeGrowUps.clear();
    for (TreeGrowUp* tree : FindAll<TreeGrowUp>()) {
        if (tree->CanCompassed()) {
            _treeGrowUps.emplace_back(tree);
            AddCompass(saveTemplate, *compassParent, tree);
        }
    }
    for (FinalDestination* goal : FindAll<FinalDestination>()) {
        AddCompass(endTemplate, *compassParent, goal);
    }
    // The delay runs on unscaled time, so it is OnLevelTimeChange that holds it while the level
    // timer stands still.
    _hideCompassTween = DelayedCall(this, duration, [this] { HideCompass(); }).Unscaled();
}

void UIController::HideCompass() {
    if (compassParent) {
        compassParent->DestroyChildren();
    }
}

void UIController::OnLevelTimeChange(bool running) {
    if (running) {
        _hideCompassTween.Resume();
    } else {
        _hideCompassTween.Pause();
    }
}

void UIController::NextLevel() {
    MyClickEvent::instance()->MyLoadNextScene();
}

void UIController::RestartLevel() {
    MyClickEvent::instance()->MyLoadScene(LevelManager::Instance()._sceneState);
}

void UIController::OnClickHomeButton() {
    MyClickEvent::instance()->MyLoadScene(0);
}

void UIController::TestPlayerNumber(int number) {
    // Stored before the players are set, as SetPlayersByNumber is not handed the number. Start
    // reads the same key to fill the field.
    Preferences::SetInt(playerNumberKey, number);
    LevelManager::Instance().SetPlayersByNumber();
}

void UIController::ApplyPlayerNumber() {
    constexpr float tipSeconds = 3;
    // Text without a leading number converts to 0 and is raised to 1, as is "-3", while "4" stays
    // 4. The field is then rewritten to show the number really used.
    const int wanted = std::max(1, std::atoi(playerNumber->GetText().c_str()));
    playerNumber->SetText(std::to_string(wanted));
    TestPlayerNumber(wanted);
    // Asking for 4 and getting 2 drops shows the tip for three seconds.
    if (tipsPanel && std::ssize(LevelManager::Instance().playerFsms) < wanted) {
        tipsPanel->Show(VornicExpansion::GetTranslationText("暂停/设备不足"), tipSeconds);
    }
    // The number can be changed from behind an open pause panel, so control is taken again to
    // cover drops that have just been added.
    if (IsPaused()) {
        SetPlayerController(false);
    }
}

// Needs both a drop and a goal in the scene.
void UIController::ClearLevel() {
    LevelManager::Instance().FirstDrop()->transform->SetPosition(
        Ref(FindFirst<FinalDestination>())->transform->Position());
}

void UIController::AskForAward(AdAwardType award) const {
    // Without a build config the advert is shown. Both ways carry the same award, so the callers
    // need not know which was taken.
    if (buildConfigSo && buildConfigSo->skipAd) {
        RewardManager::Instance()->OnRewardSucceed(award, false);
    } else {
        AdManager::instance()->showAutoAd(award);
    }
}
