/*
 * Runs the drop's life cycle, input and change of form. Input sets a target direction, a pending
 * jump or a form; Update eases the steering and FixedUpdate applies gravity, and each then hands
 * over to the current form object. TransitionState is the one place where that object is swapped,
 * and it stays null until a permitted form has been entered. Control, invincibility and the
 * kinematic body are switched together in SetControl. Skins are picked before the first form is
 * entered, and charge is tied to the direction of gravity.
 */
#include "game/player/player_fsm.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/controls/controller_moving_event.h"
#include "game/core/audio_control.h"
#include "game/core/lists.h"
#include "game/core/message_event_center.h"
#include "game/devices/electric/electric_area.h"
#include "game/level/level_manager.h"
#include "game/player/gas_state.h"
#include "game/player/ice_state.h"
#include "game/player/water_state.h"
#include "game/progression/skin_data.h"
#include "game/progression/skin_manager.h"

namespace {

// How much of full input the steering gains or loses in a second.
constexpr float steeringGain = 5;
constexpr float steeringLoss = 6;
constexpr float gravityStrength = 9.8f;
constexpr float jumpVolume = 0.1f;
constexpr int portraitPixels = 256;

}  // namespace

PlayerFSM* PlayerFSM::Of(const Component& collider) {
    return collider.HasTag("Player") ? collider.GetComponent<PlayerFSM>() : nullptr;
}

void PlayerFSM::Describe(Type<PlayerFSM>& type) {
    REFLECT(type, parameter, minZoom, zoomFactor, switchTime, invincibilityTime, m_friction, Bubble,
            playerRTCamera, enterGroundEvent, leaveGroundEvent);
    REFLECT(type, currentStateType, nextStateType, canControl, isInvincible, isJumpPressed, horizontalMove,
            targetHorizontalMove, dieForLeavesCount, electricAreas, winMaskCount, faceDirection,
            _chargeDuration, _maxChargeDuration, isGetHurt, _invincibleBubble, isOnPlayer,
            _waterCollider2DLists);
    REFLECT(type, Initialize, TransitionState, GetState, SetPlayerSprite, OnJump, JumpAction, SetControl,
            GetCanControl, ClearHorizontalMove, ReturnPlayerSize, GetPlayerPos, Charge, ReturnChargePercent,
            PlayerDamage, PlayerDied, PlayerReborn, TryRebornByAd, PlayerGetHeart, SetMaxHealth,
            StartInvincible, PlayDiedUnderWaterAnimation, SetDiedAnimationColor, ChangeGravityDirect,
            ChangeDensity, ActiveFriction, SetForceSendLayers, CheckGround, CheckLight, IsNotUnderWater,
            IsNotInWindMask);
    // Registered with its setter, so that setting this property by name also clamps the value and
    // turns gravity back down when the charge ends.
    type.Property<&PlayerFSM::ChargeStateDuration, &PlayerFSM::SetChargeStateDuration>("ChargeStateDuration");
    type.Property<&PlayerFSM::DieForLeavesCount, &PlayerFSM::SetDieForLeavesCount>("DieForLeavesCount");
    type.Property<&PlayerFSM::DeathCount>("DeathCount");
}

void PlayerFSM::Awake() {
    // The order has to match the values of StateType, because TransitionState uses the form as an
    // index into this array.
    states = {std::make_unique<Water_State>(*this), std::make_unique<Ice_State>(*this),
              std::make_unique<Gas_State>(*this)};
    // Others may take control from the drop before its own first frame.
    parameter.rb2D = GetComponent<Body>();
    parameter.animator = GetComponent<Animator>();
}

void PlayerFSM::OnEnable() {
    // Clones stay out of playerFsms, so they do not count in the skin choice or in the search for
    // a place of rebirth.
    if (!IsClone()) {
        AddOnce(LevelManager::Instance().playerFsms, this);
    }
    MessageEventCenter::AddListener(MessageType::OnLevelTimeChange, this, &PlayerFSM::OnLevelTimeChange);
    MessageEventCenter::AddListener(MessageType::OnChangeSkin, this, &PlayerFSM::OnChangeSkin);
}

void PlayerFSM::Start() {
    ChooseSkin();
    for (const auto& effect : {parameter._jumpParticles, parameter._moveParticles, parameter._launchParticles,
                               parameter._landParticles}) {
        SetColor(effect, parameter.mParticleColor);
    }
    Initialize();
}

// Only the messages are dropped here. The drop stays in playerFsms until OnDestroy, so a disabled
// drop still counts as a player.
void PlayerFSM::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::OnLevelTimeChange, this, &PlayerFSM::OnLevelTimeChange);
    MessageEventCenter::RemoveListener(MessageType::OnChangeSkin, this, &PlayerFSM::OnChangeSkin);
}

void PlayerFSM::OnDestroy() {
    // The bubble is an object of its own, and the callback of this timer is what destroys it.
    _completeTween.Complete();
    if (LevelManager* level = LevelManager::Existing()) {
        std::erase(level->playerFsms, this);
        std::erase(level->diePlayers, this);
    }
}

void PlayerFSM::Update() {
    // Going from rest to full input takes 1/5 = 0.2 s, and letting go takes 1/6, about 0.17 s. A
    // reversal from 1 to -1 has a target other than zero, so it runs at the gain rate and takes
    // 2/5 = 0.4 s.
    const float rate = targetHorizontalMove == 0 ? steeringLoss : steeringGain;
    horizontalMove = MoveTowards(horizontalMove, targetHorizontalMove, rate * Time::Delta());
    if (currentState) {
        currentState->OnUpdate();
    }
    // Water checks the ground even when submerged, and ice only outside water. Gas and submerged
    // ice check the light instead.
    if (Is(StateType::Water) || (Is(StateType::Ice) && !parameter.isUnderWater)) {
        CheckGround();
    } else {
        CheckLight();
    }
}

void PlayerFSM::FixedUpdate() {
    // Without control, or with no steering, the last direction is kept, so a drop that stops does
    // not turn round.
    if (canControl && horizontalMove != 0) {
        faceDirection = horizontalMove > 0 ? 1 : -1;
    }
    if (faceDirection != 0) {
        transform->SetLocalScale(FacingScale());
        if (parameter.playerUIRoot) {
            parameter.playerUIRoot->SetLocalScale(FacingScale());
        }
    }
    Body& body = *parameter.rb2D;
    // Multiplying by the mass makes the acceleration the same for light and heavy forms: a gravity
    // scale of 2 gives 19.6 whatever the mass.
    body.AddForce(parameter.simulateGravityDirect * body.Mass() * gravityStrength *
                  parameter.simulateGravityScale);
    if (currentState) {
        currentState->OnFixedUpdate();
    }
    RunHurtTimer();
}

void PlayerFSM::OnAction(std::string_view action, Vec2 value) {
    if (!canControl) {
        return;
    }
    if (action == "Move") {
        targetHorizontalMove = value.x;
    } else if (action == "Jump") {
        OnJump();
    } else if (const auto form = ParseEnum<StateType>(action)) {
        OrderForm(*form);
    }
}

Texture PlayerFSM::PlayerRT() {
    // The target is made on first use, and later calls return the same texture.
    if (!playerRTCamera->targetTexture) {
        playerRTCamera->targetTexture = Texture::Target(Vec2Int(portraitPixels));
        playerRTCamera->SetEnabled(true);
    }
    return playerRTCamera->targetTexture;
}

void PlayerFSM::Initialize() {
    LevelManager& level = LevelManager::Instance();
    TransitionState(level.GetStartState(), false);
    level.SetRebornPos(GetPlayerPos());
    // A life starts one point below the maximum, which leaves room for a heart. With a maximum of
    // 3, health is 2 and the default size is 0.8 + 0.2 * 2 = 1.2.
    SetHealth(parameter.maxHealth - 1);
}

// Asking for the current form is not filtered out: it is left and entered again, with the effects.
// A refused request changes nothing, not even nextStateType. This method does not write
// parameter.stateNow, which Is() reads.
void PlayerFSM::TransitionState(StateType type, bool isSendMessage) {
    if (!LevelManager::Instance().Allows(type) || (type == StateType::Gas && parameter.isUnderWater)) {
        return;
    }
    // Set before OnExit, so that the form being left can see what follows it, while
    // currentStateType still names the old one.
    nextStateType = type;
    if (currentState) {
        currentState->OnExit();
    }
    currentStateType = type;
    currentState = states.at(static_cast<size_t>(type)).get();
    currentState->OnEnter();
    parameter.animator->Play("SwitchState", effectLayer, 0);
    PlayEffect(parameter._jumpParticles);
    if (auto* controls = ControllerMovingEvent::Existing()) {
        controls->SetButtonColor();
    }
    if (isSendMessage) {
        MessageEventCenter::Broadcast(MessageType::OnChangeState, type);
    }
}

// The event goes out even if this drop was refused the form, since each clone makes its own check:
// a clone above water may become gas while its parent is submerged.
void PlayerFSM::OrderForm(StateType form) {
    TransitionState(form, true);
    onFormOrdered.Invoke(form);
}

void PlayerFSM::ChooseSkin() {
    LevelManager& level = LevelManager::Instance();
    const SkinDataSO& table = *parameter.waterSprite;
    // A lone drop is recorded under the default skin. The player's selected skin is passed on as
    // well, but OnChangeSkin replaces it with the default unless the level is an edit level.
    if (level.playerFsms.size() <= 1) {
        level.PlayerFsmSkinDic[this] = SkinConstance::defaultSkin;
        OnChangeSkin(table.typeStr, SkinManager::Instance().GetTypeCurrentSkin(table.typeStr));
        return;
    }
    // A record whose key has become null belongs to a drop that has left. Take skins A, B and C,
    // with A on a living drop and B on a departed one: the first pass offers only C. Once C is
    // worn too, that pass is empty and the second one offers B.
    const auto skinsNotWorn = [&](bool byDepartedToo) {
        std::vector<std::string> names;
        for (const SkinData& skin : table.skins) {
            const auto wears = [&](const auto& record) {
                return (byDepartedToo || record.first) && record.second == skin.skinName;
            };
            if (std::ranges::none_of(level.PlayerFsmSkinDic, wears)) {
                names.push_back(skin.skinName);
            }
        }
        return names;
    };
    // Once every skin has been handed out, those of drops that have left come round again.
    std::vector<std::string> choices = skinsNotWorn(true);
    if (choices.empty()) {
        choices = skinsNotWorn(false);
    }
    const std::string chosen =
        choices.empty() ? SkinConstance::defaultSkin : choices[Random().Index(choices.size())];
    level.PlayerFsmSkinDic[this] = chosen;
    OnChangeSkin(table.typeStr, chosen);
}

void PlayerFSM::OnChangeSkin(const std::string& typeName, const std::string& skinName) {
    // Only the type string of the water table is compared, yet the one skin name then selects the
    // picture in all three tables.
    if (typeName != parameter.waterSprite->typeStr) {
        return;
    }
    const LevelManager& level = LevelManager::Instance();
    const std::string skin =
        !level.isEditLevel && level.playerFsms.size() < 2 ? SkinConstance::defaultSkin : skinName;
    waterSprite = parameter.waterSprite->GetCurrentSkinSprite(skin);
    iceSprite = parameter.iceSprite->GetCurrentSkinSprite(skin);
    cloudSprite = parameter.cloudSprite->GetCurrentSkinSprite(skin);
    SetPlayerSprite(parameter.stateNow);
}

void PlayerFSM::SetPlayerSprite(StateType form) {
    const Sprite& picture = form == StateType::Water ? waterSprite
                            : form == StateType::Ice ? iceSprite
                                                     : cloudSprite;
    // A skin without a picture for this form leaves the previous picture in place.
    if (parameter.spriteRenderer && picture) {
        parameter.spriteRenderer->SetSprite(picture);
    }
}

void PlayerFSM::OnJump() {
    // The request stays set until it is taken or cleared elsewhere. A press without control
    // neither adds a jump nor cancels one that is pending.
    isJumpPressed = isJumpPressed || canControl;
    if (canControl) {
        onJumpOrdered.Invoke();
    }
}

void PlayerFSM::JumpAction(float forceFactor) {
    const Vec2 up = -parameter.simulateGravityDirect;
    if (Water_State::IsAlongAnAxis(up)) {
        Vec2& velocity = parameter.rb2D->velocity;
        // Replaces the speed along `up` and keeps the sideways part. With up (0, 1), a jump force
        // of 30, a factor of 1 and velocity (4, -7), the dot product is -7, so 37 is added and the
        // result is (4, 30). Falling or rising beforehand therefore does not change the jump. If
        // the axis check fails, the velocity stays as it was, but the animation and sound still
        // play.
        velocity += up * (parameter.jumpForce * forceFactor - Dot(velocity, up));
    }
    parameter.animator->SetBool("jumping", true);
    parameter.animator->SetBool("idle", false);
    AudioControl::Instance().AudioEventPlay(parameter.audioJump, false, jumpVolume);
}

void PlayerFSM::SetControl(bool control) {
    // Rebirth has to clear _isDead before control can return. Taking control away is allowed at
    // any time, dead or not.
    if (control && _isDead) {
        return;
    }
    canControl = control;
    isInvincible = !control;
    ClearHorizontalMove();
    parameter.rb2D->SetKinematic(!control);
    if (!control) {
        ClearVelocity();
    } else if (const auto* input = GetComponent<PlayerInput>()) {
        // A direction that was pressed while control was away sends no new message.
        targetHorizontalMove = input->ActionValue("Move").x;
    }
}

void PlayerFSM::ClearHorizontalMove() {
    horizontalMove = 0;
    targetHorizontalMove = 0;
}

void PlayerFSM::ClearVelocity() {
    parameter.rb2D->velocity = Vec2(0);
    parameter.rb2D->angularVelocity = 0;
}

Vec3 PlayerFSM::FacingScale() const {
    const bool upsideDown = Approximately(parameter.simulateGravityDirect, -down);
    // An upside-down drop is turned round, which already swaps its left and right, so the
    // mirroring is inverted. Facing left at size 1.2 gives an x scale of -1.2 under normal
    // gravity, and 1.2 when gravity points up.
    const bool mirrored = faceDirection != 0 && (faceDirection < 0) != upsideDown;
    return Vec3(mirrored ? -1 : 1, 1, 1) * ReturnPlayerSize();
}

void PlayerFSM::ResizePlayer() {
    // Only the size is tweened: a mirrored drop would otherwise pass through a width of zero.
    const auto size = [this] { return transform->LocalScale().y; };
    const auto resize = [this](float to) {
        // The sign is read again at each tween step, so a turn made during the resize is kept.
        transform->SetLocalScale(Vec3(transform->LocalScale().x < 0 ? -to : to, to, to));
    };
    TweenValue(this, size, resize, ReturnPlayerSize(), switchTime);
}

void PlayerFSM::Charge(float maxCharge) {
    // Set along with the duration, so that a new charge reads as 100 percent.
    _maxChargeDuration = maxCharge;
    SetChargeStateDuration(maxCharge);
}

void PlayerFSM::SetChargeStateDuration(float seconds) {
    // An unchanged value stops here. Setting 0 on an uncharged drop therefore does not touch
    // gravity, which is why PlayerReborn resets the direction itself.
    if (Approximately(seconds, _chargeDuration)) {
        return;
    }
    // A countdown may overshoot: a value of -0.1 is stored as 0 and ends the charge.
    _chargeDuration = std::max(seconds, 0.f);
    if (seconds <= 0) {
        ChangeGravityDirect(down);
    }
}

void PlayerFSM::SetColor(const Ref<ParticleSystem>& effect, Color color) {
    if (effect) {
        effect->startColor = color;
    }
}

void PlayerFSM::PlayEffect(const Ref<ParticleSystem>& effect) {
    if (effect) {
        effect->Play();
    }
}
