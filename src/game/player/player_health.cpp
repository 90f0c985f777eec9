/*
 * Takes the drop through hurt, death, rebirth and temporary invincibility. A fatal hit halts the
 * drop and schedules PlayerDied a second later, while other causes may call it directly.
 * PlayerDied then either goes straight on to PlayerReborn or leaves the drop dead until
 * TryRebornByAd. Control returns a second after rebirth through CottrollerResetAfterDeath. These
 * delayed calls overlap, so each new stage cancels the ones it makes obsolete, and _isDead keeps
 * control from returning too early.
 */
#include "engine/animation/animator.h"
#include "engine/input/haptic_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/audio_control.h"
#include "game/core/lists.h"
#include "game/core/vornic_expansion.h"
#include "game/level/level_manager.h"
#include "game/player/bubble.h"
#include "game/player/player_fsm.h"
#include "game/progression/life_leaf_manager.h"
#include "game/screens/tips_ui.h"
#include "game/screens/ui_controller.h"

namespace {

constexpr float hurtVolume = 0.5f;
constexpr float secondsToDie = 1;
constexpr float secondsOfFace = 1;
constexpr float secondsToRegainControl = 1;
constexpr int deathsPerTip = 3;
constexpr float secondsOfTip = 5;
constexpr float secondsOfBlinking = 3;
constexpr const char* faceLayer = "表情";

}  // namespace

void PlayerFSM::PlayerDamage(int hurtValue) {
    if (isGetHurt || isInvincible || HasBubble()) {
        return;
    }
    AudioControl::Instance().AudioDamagePlay(
        Is(StateType::Ice) ? parameter.audioIceCollision : parameter.audioGasCollision, false, hurtVolume);
    PlayHurtHaptic();
    SetChargeStateDuration(0);
    getHurtTime = Time::Now();
    isGetHurt = true;
    Log::Info("GetDamage");

    // With health 2, a hit of 1 leaves 1. A second hit of 1 is fatal, since 1 > 1 is false.
    if (parameter.health > hurtValue) {
        ShowFace(false);
        SetHealth(parameter.health - hurtValue);
    } else {
        parameter.health = 0;
        // Taking control away also sets isInvincible, so no further hit lands during the second
        // before PlayerDied.
        Halt();
        Invoke(&PlayerFSM::PlayerDied, secondsToDie);
    }
}

void PlayerFSM::PlayHurtHaptic() const {
    LevelManager::Instance().Haptics().PlayClip(Is(StateType::Water) ? "水状态受伤"
                                                : Is(StateType::Ice) ? "冰状态受伤"
                                                                     : "气状态受伤");
}

void PlayerFSM::RunHurtTimer() {
    if (isGetHurt) {
        // "Shake" is requested at every step until the time is up. The step that clears the flag
        // requests "Normal" once, and after that the animator is left alone.
        isGetHurt = Time::Now() - getHurtTime < invincibilityTime;
        parameter.animator->Play(isGetHurt ? "Shake" : "Normal", effectLayer);
    }
}

void PlayerFSM::PlayerDied() {
    // Two deadly things touched in one step are one death, although the first has already brought the drop
    // back.
    if (_isDead || (Time::InStep() && _diedInStep == Time::StepCount())) {
        return;
    }
    _isDead = true;
    _diedInStep = Time::StepCount();
    ++_deathCount;
    // Another cause may kill the drop while a fatal hit is still waiting, or before control has
    // returned from the last rebirth. Either call left pending would act on the next life.
    CancelInvoke(&PlayerFSM::PlayerDied);
    CancelInvoke(&PlayerFSM::CottrollerResetAfterDeath);

    LevelManager& level = LevelManager::Instance();
    AddOnce(level.diePlayers, this);
    SetChargeStateDuration(0);
    AudioControl::Instance().AudioDamagePlay(parameter.audioReborn, false, 1);
    Halt();
    parameter.playerCollider2D->SetEnabled(false);
    ShowFace(true);

    const Ref<UIController> hud = UIController::instance();
    // The count goes up first, whether or not there is a panel to show. The tip comes on deaths 3,
    // 6, 9 and so on.
    if (++level.diedCount % deathsPerTip == 0 && hud && hud->tipsPanel) {
        hud->tipsPanel->Show(VornicExpansion::GetTranslationText("广告UI/广告提示"), secondsOfTip);
    }
    if (level.DeathCostsALeaf()) {
        LifeLeafManager& leaves = LifeLeafManager::Instance();
        if (leaves.lifeLeafCount <= 0) {
            hud->lifeLeafPanel->SetActive(true);
            // The drop stays dead here, with its collider off and its entry in diePlayers kept,
            // until PlayerReborn is called.
            return;
        }
        leaves.AddLifeLeafCount(-1);
        ++dieForLeavesCount;
    }
    PlayerReborn();
}

void PlayerFSM::PlayerReborn() {
    LevelManager& level = LevelManager::Instance();
    _isDead = false;
    SetHealth(parameter.maxHealth - 1);
    Invoke(&PlayerFSM::CottrollerResetAfterDeath, secondsToRegainControl);
    // The position has to be found before the drop leaves diePlayers, because RebirthPosition
    // counts it among the dead.
    transform->SetPosition(RebirthPosition());
    std::erase(level.diePlayers, this);
    // Cleared before the form is entered, since TransitionState refuses gas to a drop marked as
    // under water.
    parameter.isUnderWater = false;
    parameter.isMovingWithGround = false;
    parameter.playerCollider2D->SetEnabled(true);
    TransitionState(level.GetStartState(), true);
    ChangeGravityDirect(down);
}

Vec3 PlayerFSM::RebirthPosition() {
    LevelManager& level = LevelManager::Instance();
    if (level.playerFsms.size() <= 1) {
        return level.RebornPos();
    }
    // When all drops are dead, they all return to the rebirth point. With two dead of two, the
    // first sets allReborn (2 > 1) and is then erased from the list. The second finds only itself
    // there, but the flag still sends it to the same point, and 1 > 1 clears the flag.
    if (level.diePlayers.size() >= level.playerFsms.size() || level.allReborn) {
        level.allReborn = level.diePlayers.size() > 1;
        return level.RebornPos();
    }
    Vec3 anchor = level.RebornPos();
    // Starts below zero so that a living drop at distance 0 still qualifies. With living drops 4
    // and 9 units away, the one at 9 is chosen, and the reborn drop appears one unit above it.
    float farthest = -1;
    for (const Ref<PlayerFSM>& other : level.playerFsms) {
        const float distance = Distance(other->GetPlayerPos(), GetPlayerPos());
        if (other != this && std::ranges::count(level.diePlayers, other) == 0 && distance > farthest) {
            farthest = distance;
            anchor = other->GetPlayerPos();
        }
    }
    return anchor + Vec3(0, 1, 0);
}

void PlayerFSM::CottrollerResetAfterDeath() {
    faceDirection = 1;
    // Behind the pause panel the drop keeps waiting; closing the panel gives control back.
    if (const Ref<UIController> hud = UIController::instance(); hud && hud->IsPaused()) {
        return;
    }
    if (!LevelManager::Instance().IsInEditMode()) {
        SetControl(true);
        parameter.rb2D->velocity.x = 0;
    }
}

void PlayerFSM::EndPlay() {
    CancelInvoke(&PlayerFSM::PlayerDied);
    CancelInvoke(&PlayerFSM::CottrollerResetAfterDeath);
    // No death took place, but a delayed cause of death that remembers the old count will no
    // longer match.
    ++_deathCount;
    std::erase(LevelManager::Instance().diePlayers, this);
    _completeTween.Complete();
    // Puts the hit far enough back for RunHurtTimer to end the shaking at its next step: with 2
    // seconds, the elapsed time is now + 2, which is not below 2.
    getHurtTime = -invincibilityTime;
    isJumpPressed = false;
    SetChargeStateDuration(0);
    SetControl(false);
}

void PlayerFSM::TryRebornByAd() {
    const Ref<UIController> hud = UIController::instance();
    if (LifeLeafManager::Instance().lifeLeafCount <= 0) {
        hud->SetPlayerController(false);
        return;
    }
    Log::Info("重生ok{}", Time::FrameCount());
    hud->lifeLeafPanel->SetActive(false);
    PlayerReborn();
}

void PlayerFSM::PlayerGetHeart(int amount) {
    // Anything above the maximum is lost: 2 + 2 with a maximum of 3 gives 3.
    SetHealth(std::min(parameter.health + amount, parameter.maxHealth));
}

void PlayerFSM::SetHealth(int health) {
    parameter.health = health;
    if (const Ref<UIController> hud = UIController::instance()) {
        hud->UpdateHealth();
    }
    // Comes after the new health is stored, because the target size is computed from it.
    ResizePlayer();
}

void PlayerFSM::Halt() {
    SetControl(false);
    // SetControl has already zeroed the velocity. The second clearing, one step later, removes
    // whatever was written to it in the meantime.
    Invoke(&PlayerFSM::ClearVelocity, Time::step);
}

void PlayerFSM::ShowFace(bool dead) {
    Animator& animator = *parameter.animator;
    animator.SetLayerWeight(animator.LayerIndex(faceLayer), 1);
    animator.SetBool("isDied", dead);
    // Without this, the reset of an earlier face would cut the new one short.
    CancelInvoke(&PlayerFSM::EyesReset);
    Invoke(&PlayerFSM::EyesReset, secondsOfFace);
}

void PlayerFSM::EyesReset() {
    parameter.animator->SetLayerWeight(parameter.animator->LayerIndex(faceLayer), 0);
}

void PlayerFSM::PlayDiedUnderWaterAnimation(Color color) {
    SetDiedAnimationColor(color);
    for (const auto& effect : {parameter._diedParticles, parameter._moveParticles, parameter._jumpParticles,
                               parameter._launchParticles, parameter._landParticles}) {
        PlayEffect(effect);
    }
    AudioControl::Instance().AudioDamagePlay(parameter.audioGasCollision, false, hurtVolume);
    AudioControl::Instance().AudioMovementStop();
    // Only shows the death and holds the drop still; it does not count a death or call PlayerDied.
    // A pending return of control is cancelled so that it cannot free the drop meanwhile.
    CancelInvoke(&PlayerFSM::CottrollerResetAfterDeath);
    SetControl(false);
    ShowFace(true);
}

void PlayerFSM::StartInvincible(float seconds) {
    constexpr float secondsHidden = 0.2f;
    constexpr float secondsShown = 0.3f;
    // Ends an earlier invincibility first, so that its bubble is not left behind when the
    // reference is replaced.
    _completeTween.Complete();

    const Ref<SceneObject> bubble = Instantiate(Bubble, GetPlayerPos());
    bubble->GetComponent<::Bubble>()->Follow(*this);
    // PlayerDamage tests only this reference, so hits are still refused while blinking hides the
    // bubble.
    _invincibleBubble = bubble;

    const Sequence blink(this);
    blink.AppendCallback([bubble] { bubble->SetActive(false); })
        .AppendInterval(secondsHidden)
        .AppendCallback([bubble] { bubble->SetActive(true); })
        .AppendInterval(secondsShown)
        .SetLoops(Tween::endless)
        .Pause();
    _playInvincibleBubbleTween =
        DelayedCall(this, std::max(seconds - secondsOfBlinking, 0.f), [blink] { blink.Resume(); }).Unscaled();
    _completeTween = DelayedCall(this, seconds, [this, blink, bubble] {
                         _playInvincibleBubbleTween.Kill();
                         // The endless blink is stopped before the bubble goes, since its
                         // callbacks use that object.
                         blink.Kill();
                         if (bubble) {
                             Destroy(*bubble);
                         }
                     }).Unscaled();
}

void PlayerFSM::OnLevelTimeChange(bool running) {
    // Both timers run on unscaled time, so a stopped level clock does not hold them, and they are
    // paused and resumed here.
    for (const Tween& timer : {_playInvincibleBubbleTween, _completeTween}) {
        running ? timer.Resume() : timer.Pause();
    }
}
