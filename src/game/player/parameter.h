#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/reflection/asset.h"
#include "game/core/prelude.h"
#include "game/player/state_type.h"

namespace engine {
class Animator;
class Body;
class Image;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

struct SkinDataSO;

/// The drop's tunables, and the state that it shares with its forms and with the devices.
/// The defaults are not playable: the drop's template sets its own.
struct Parameter {
    StateType stateNow = StateType::Water;
    Asset<SkinDataSO> waterSprite;
    Asset<SkinDataSO> iceSprite;
    Asset<SkinDataSO> cloudSprite;

    int health = 2;
    int maxHealth = 3;
    float moveSpeed = 15;
    Vec2 simulateGravityDirect{0};  ///< Straight down, except for a charged water drop in a field.
    float simulateGravityScale = 0;
    float jumpForce = 30;               ///< The speed of a jump.
    float jumpForceUnderWater = 30;     ///< A force, for one physics step.
    float flySlowFactor = 0.2f;         ///< The speed at which a jump sends gas down.
    float flySlowHorizontalFactor = 1;  ///< The share of `moveSpeed` that gas reaches.
    float LimitMaxVerticalSpeedUnderWater = 5;
    float LimitMaxVerticalSpeed = 5;
    float coyoteTime = 0.5f;  ///< How long after leaving the ground water may still jump.

    Ref<ParticleSystem> _jumpParticles;
    Ref<ParticleSystem> _launchParticles;
    Ref<ParticleSystem> _moveParticles;
    Ref<ParticleSystem> _landParticles;
    Ref<Transform> playerUIRoot;  ///< Gets the drop's scale, which cancels its mirroring.
    Ref<ParticleSystem> _thunderWrapParticles;
    Ref<SceneObject> chargeUi;
    Ref<Image> chargeProgressBar;
    Ref<ParticleSystem> _diedParticles;
    Color mParticleColor = Color::Clear();

    AudioClip audioJump;
    AudioClip audioLand;
    AudioClip audioRun;
    AudioClip audioRunUnderWater;
    AudioClip audioJumpUnderWater;
    AudioClip audioIceRuningAboveWater;
    AudioClip audioIceRuningOnGround;
    AudioClip audioIceCollision;
    AudioClip audioGasCollision;
    AudioClip audioReborn;
    AudioClip audioCharge;

    bool isOnGround = false;  ///< The last ground check found something to stand on.
    Vec2 groundNormal{0};
    Ref<Transform> CheckGroundPositions;
    LayerMask ground;
    LayerMask pLayerMask;
    bool isCollisionOnGround = false;  ///< Set by a contact with "Ground", cleared when any contact ends.
    bool isMovingWithGround = false;
    Ref<SceneObject> movingGround;
    Vec3 PosMovingGround{0};  ///< Where that platform was at the last step.

    // Written by the water bodies and the wind areas.
    bool isUnderWater = false;
    bool isEnterWater = false;
    bool isLeaveWater = false;
    bool jumpLeaveWater = false;
    bool isWindArea = false;

    Ref<Body> rb2D;
    Ref<Collider> playerCollider2D;
    Ref<Animator> animator;
    Ref<SpriteRenderer> spriteRenderer;

    static void Describe(Type<Parameter>& type);
};
