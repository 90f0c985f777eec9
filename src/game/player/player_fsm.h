#pragma once

#include "engine/animation/tween.h"
#include "engine/input/player_input.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/level/compass_target.h"
#include "game/player/parameter.h"
#include "game/player/state.h"

namespace engine {
class Camera;
}

class DamageLight;
class DamageLightMask;
class ElectricArea;
class LightMask;

/// The player's drop: its three forms and the switch between them. Devices, screens and the editor act on a
/// drop through this component alone. Its health is in player_health.cpp, and its body in player_physics.cpp.
class PlayerFSM : public Component, public ICompassTarget, public IActionReceiver {
public:
    static constexpr Vec2 down{0, -1};

    Parameter parameter;
    float minZoom = 0.8f;         ///< Its size at health 0.
    float zoomFactor = 0.2f;      ///< The size that each point of health adds.
    float switchTime = 0.1f;      ///< Seconds that a change of size takes.
    float invincibilityTime = 2;  ///< Seconds after a hit in which no other hurts.
    float m_friction = 0.02f;     ///< Of ice.
    Template Bubble;
    Ref<Camera> playerRTCamera;  ///< Draws the drop for its compass.
    Event<> enterGroundEvent;
    Event<> leaveGroundEvent;
    Event<> onJumpOrdered;
    Event<StateType> onFormOrdered;  ///< By the player, and not by a rebirth or a water body.

    StateType currentStateType = StateType::Water;
    StateType nextStateType = StateType::Water;  ///< For the form that is being left.
    bool canControl = true;
    bool isInvincible = false;   ///< While control is taken away.
    bool isJumpPressed = false;  ///< A jump that no form has taken yet.
    float horizontalMove = 0;    ///< Eases towards `targetHorizontalMove`; both are -1..1.
    float targetHorizontalMove = 0;
    int dieForLeavesCount = 0;  ///< Leaves spent on its deaths.

    // What the devices around the drop record on it.
    std::vector<Ref<ElectricArea>> electricAreas;
    std::vector<Ref<DamageLight>> DamageLights;
    std::vector<Ref<DamageLightMask>> DamageLightMasks;
    std::vector<Ref<LightMask>> LightMasks;
    int winMaskCount = 0;

    /// The drop that a collider tagged "Player" belongs to, or null.
    static PlayerFSM* Of(const Component& collider);
    static void Describe(Type<PlayerFSM>& type);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnParticleCollision(SceneObject& emitter) override;
    void OnAction(std::string_view action, Vec2 value) override;

    bool CanCompassed() const override { return true; }
    Transform& TargetTransform() const override { return *transform; }
    Vec3 GetPlayerPos() const { return transform->Position(); }
    /// What `playerRTCamera` sees. The first call switches that camera on.
    Texture PlayerRT();
    virtual bool IsClone() const { return false; }

    // Forms and steering

    /// Enters the level's start form, here, with the health of a new life.
    virtual void Initialize();
    /// Does nothing where the level forbids the form, or for gas under water.
    void TransitionState(StateType type, bool isSendMessage);
    /// The player's own wish for a form, which the drop's clones hear too.
    void OrderForm(StateType form);
    bool Is(StateType form) const { return parameter.stateNow == form; }
    /// The index of the current form's button.
    int GetState() const { return ButtonIndex(parameter.stateNow); }
    void SetPlayerSprite(StateType form);
    void OnChangeSkin(const std::string& typeName, const std::string& skinName);
    void OnJump();
    void JumpAction(float forceFactor);
    /// Without control the drop stands still in the air, and nothing hurts it. A dead drop cannot be given
    /// control.
    void SetControl(bool control);
    /// Takes control for good, and forgets any hurt, death or charge that is under way: for the end of a
    /// play-test.
    void EndPlay();
    bool GetCanControl() const { return canControl; }
    void ClearHorizontalMove();
    float ReturnPlayerSize() const { return minZoom + zoomFactor * static_cast<float>(parameter.health); }

    // Charge

    void Charge(float maxCharge);
    bool IsCharged() const { return _chargeDuration > 0; }
    float ChargeStateDuration() const { return _chargeDuration; }
    /// Zero or less ends the charge, and turns gravity back down.
    void SetChargeStateDuration(float seconds);
    float ReturnChargePercent() const {
        return _maxChargeDuration > 0 ? _chargeDuration / _maxChargeDuration : 0;
    }

    // Health

    void PlayerDamage(int hurtValue);
    /// Spends a leaf and brings the drop back, or, with none left, leaves it dead behind the leaf panel.
    virtual void PlayerDied();
    void PlayerReborn();
    void TryRebornByAd();
    void PlayerGetHeart(int amount);
    void SetMaxHealth(int maxHealth) { parameter.maxHealth = maxHealth; }
    void StartInvincible(float seconds);
    /// Goes up with every death. A delayed cause of death compares it, so as not to kill the next life too.
    int DeathCount() const { return _deathCount; }
    int DieForLeavesCount() const { return dieForLeavesCount; }
    void SetDieForLeavesCount(int count) { dieForLeavesCount = count; }
    void PlayHurtHaptic() const;
    void PlayDiedUnderWaterAnimation(Color color);
    void SetDiedAnimationColor(Color color) { SetColor(parameter._diedParticles, color); }
    /// These two skip an effect that is missing.
    static void SetColor(const Ref<ParticleSystem>& effect, Color color);
    static void PlayEffect(const Ref<ParticleSystem>& effect);

    // Body

    /// Also turns the drop, so that its feet point that way.
    void ChangeGravityDirect(Vec2 direction);
    void ChangeDensity(float density);
    void ActiveFriction(bool on);
    /// Only ice presses bodies on "Ground" and "Switch".
    void SetForceSendLayers(StateType parameterStateNow);
    void CheckGround();
    void CheckLight();
    void FollowMovePlatform(Collider& other);
    void LeaveMovePlatform(Collider& other);
    /// For every physics step: a standing drop moves as far as the platform that it rides has moved since the
    /// last. The travel of steps in which it was not standing is dropped, not made up for in one leap.
    void MoveWithPlatform(bool standing);
    void EnterWater(Collider& water);
    void LeaveWater(Collider& water);
    bool IsNotUnderWater() const;
    void AddDamageLight(const Ref<DamageLight>& light);
    void RemoveDamageLight(const Ref<DamageLight>& light);
    void EnterWindMask() { ++winMaskCount; }
    void LeaveWindMask() { --winMaskCount; }
    bool IsNotInWindMask() const { return winMaskCount <= 0; }

private:
    static constexpr int effectLayer = 1;  ///< The animator's layer for switching and shaking.

    void ChooseSkin();
    Vec3 FacingScale() const;
    void ResizePlayer();
    void SetHealth(int health);
    void Halt();
    void ShowFace(bool dead);
    void RunHurtTimer();
    Vec3 RebirthPosition();
    void ClearVelocity();
    void EyesReset();
    void CottrollerResetAfterDeath();
    void OnLevelTimeChange(bool running);
    bool HasBubble() const { return static_cast<bool>(_invincibleBubble); }

    std::array<std::unique_ptr<IState>, 3> states;  ///< By StateType.
    IState* currentState = nullptr;                 ///< Null in a level that allows no form.
    int faceDirection = 0;                          ///< 1 right, -1 left, 0 before the first move.
    Sprite waterSprite;
    Sprite iceSprite;
    Sprite cloudSprite;

    float _chargeDuration = 0;
    float _maxChargeDuration = 1;

    bool isGetHurt = false;
    double getHurtTime = 0;
    bool _isDead = false;  ///< From `PlayerDied` until rebirth.
    int _deathCount = 0;
    int64_t _diedInStep = -1;
    Ref<SceneObject> _invincibleBubble;
    Tween _playInvincibleBubbleTween;
    Tween _completeTween;

    bool isOnPlayer = false;
    std::vector<Ref<Collider>> _waterCollider2DLists;
};
