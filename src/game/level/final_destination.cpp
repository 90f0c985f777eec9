/*
 * Runs the level's ending when a drop touches the goal. OnTriggerEnter drives it all: it remembers
 * the drop, schedules the haptic and then, outside edit mode, blooms, shows the end screen,
 * settles the life tree's growth and raises FinalEvent, in that order. The bloom is the one step
 * guarded by isGetIn, so a later entry repeats the others. FinalHaptic and StopParticles arrive
 * half a second late through Invoke, and StopParticles reads _playerFsm only then.
 */
#include "game/level/final_destination.h"

#include "engine/animation/animator.h"
#include "engine/input/haptic_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "game/core/audio_control.h"
#include "game/core/vornic_expansion.h"
#include "game/editor/edit_map.h"
#include "game/editor/screens/edit_ui.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"
#include "game/progression/life_leaf_manager.h"
#include "game/screens/life_tree_ui_tip.h"
#include "game/screens/ui_controller.h"

namespace {

constexpr float settleTime = 0.5f;
constexpr float firstClearGrowth = 0.5f;
constexpr float replayGrowth = 0.2f;

void ShowTreeTip(const std::string& text) {
    constexpr float tipSeconds = 5;
    if (const Ref<UIController> hud = UIController::instance(); hud && hud->lifeTreeUITip) {
        hud->lifeTreeUITip->ShowLifeTreeUI(true, text, tipSeconds);
    }
}

void ShowGrowth(std::string_view key, float growth) {
    ShowTreeTip(fmt::format("{}+{}", VornicExpansion::GetTranslationText(key), growth));
}

void OpenWorkshopClearScreen() {
    const bool isRunScene = EditMap::Instance().isRunScene;
    (isRunScene ? EditUI::Instance().clearUIInRun : EditUI::Instance().clearUIInEdit)->SetActive(true);
    Log::Info("{}", isRunScene ? "运行模式通关" : "编辑模式通关");
}

}  // namespace

void FinalDestination::Describe(Type<FinalDestination>& type) {
    REFLECT(type, FinalEvent, _staticParticles, _bloomParticles, audioClip, animator, isGetIn, _playerFsm,
            FinalHaptic, StopParticles, SetTreeGrowUp);
}

void FinalDestination::OnTriggerEnter(Collider& other) {
    PlayerFSM* drop = PlayerFSM::Of(other);
    if (!drop || drop->IsClone()) {
        return;
    }
    // Scheduled ahead of the edit-mode check, so an entry in the editor is felt although nothing
    // else follows.
    Invoke(&FinalDestination::FinalHaptic, settleTime);
    _playerFsm = drop;
    const LevelManager& level = LevelManager::Instance();
    if (level.IsInEditMode()) {
        return;
    }
    if (level.isEditLevel) {
        OpenWorkshopClearScreen();
    }
    if (!std::exchange(isGetIn, true)) {
        Bloom();
    }
    if (const Ref<UIController> hud = UIController::instance()) {
        hud->ShowLevelEnd();
    }
    SetTreeGrowUp();
    FinalEvent.Invoke();
}

void FinalDestination::Bloom() {
    TweenScale(this, *_staticParticles->transform, 0.01f, settleTime);
    Invoke(&FinalDestination::StopParticles, settleTime);
    _bloomParticles->Play();
    AudioControl::Instance().ChangeSoundEffect(audioClip, 1);
    PlayerFSM::PlayEffect(_playerFsm->parameter._jumpParticles);
    LevelManager::Instance().AddCollectionsNumNow();
    animator->SetBool("isGrow", true);
}

void FinalDestination::FinalHaptic() {
    LevelManager::Instance().Haptics().PlayClip("到达终点");
}

void FinalDestination::StopParticles() {
    _staticParticles->Stop();
    // The drop may be gone by now, half a second after Bloom, hence the test.
    if (_playerFsm) {
        _playerFsm->SetControl(false);
    }
}

void FinalDestination::SetTreeGrowUp() {
    LevelManager& level = LevelManager::Instance();
    LifeLeafManager& leaves = LifeLeafManager::Instance();
    // The record decides the branch, so it must be read before ClearLevel sets it. A first clear
    // of an official level adds 0.5; the next entry finds the level clear and asks
    // LifeTreeLimitGrow for 0.2. True from that call leads to the tip without a number, false to
    // the one that ends in +0.2.
    if (!level.isEditLevel && !level.CheckLevelIsClear(level._sceneState)) {
        level.ClearLevel(level._sceneState, true);
        leaves.LifeTreeGrow(firstClearGrowth);
        ShowGrowth("通用UI/生命树提示1", firstClearGrowth);
    } else if (leaves.LifeTreeLimitGrow(replayGrowth)) {
        ShowTreeTip(VornicExpansion::GetTranslationText("通用UI/生命树提示2", "生命树提示2"));
    } else {
        ShowGrowth("通用UI/生命树提示3", replayGrowth);
    }
}
