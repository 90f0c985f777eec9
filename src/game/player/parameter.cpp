/*
 * Registers the fields of Parameter with the reflection system in four groups: tunables and skins,
 * effects and UI, sounds, then live state with component references. It holds no game logic.
 */
#include "game/player/parameter.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/progression/skin_data.h"

// The list is kept by hand, so a field added to the struct stays out of reflection until it is
// named here as well.
void Parameter::Describe(Type<Parameter>& type) {
    REFLECT(type, stateNow, waterSprite, iceSprite, cloudSprite, health, maxHealth, moveSpeed,
            simulateGravityDirect, simulateGravityScale, jumpForce, jumpForceUnderWater, flySlowFactor,
            flySlowHorizontalFactor, LimitMaxVerticalSpeedUnderWater, LimitMaxVerticalSpeed, coyoteTime);
    REFLECT(type, _jumpParticles, _launchParticles, _moveParticles, _landParticles, playerUIRoot,
            _thunderWrapParticles, chargeUi, chargeProgressBar, _diedParticles, mParticleColor);
    REFLECT(type, audioJump, audioLand, audioRun, audioRunUnderWater, audioJumpUnderWater,
            audioIceRuningAboveWater, audioIceRuningOnGround, audioIceCollision, audioGasCollision,
            audioReborn, audioCharge);
    // PlayerFSM::Awake looks up rb2D and animator on the drop itself, but does not set
    // playerCollider2D or spriteRenderer.
    REFLECT(type, isOnGround, groundNormal, CheckGroundPositions, ground, pLayerMask, isCollisionOnGround,
            isMovingWithGround, movingGround, PosMovingGround, isUnderWater, isEnterWater, isLeaveWater,
            jumpLeaveWater, isWindArea, rb2D, playerCollider2D, animator, spriteRenderer);
}
