#include "game/devices/fluid/fluid_for_dead.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "game/core/lists.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float secondsToDie = 0.8f;
constexpr float speedKept = 0.1f;
constexpr float sinkingSpeed = 1.6f;

}  // namespace

void FluidForDead::Describe(Type<FluidForDead>& type) {
    REFLECT(type, mColor, isDied);
}

void FluidForDead::OnTriggerEnter(Collider& other) {
    PlayerFSM* drop = PlayerFSM::Of(other);
    if (!drop || LevelManager::Instance().IsInEditMode()) {
        return;
    }
    Parameter& parameter = drop->parameter;
    const Vec2 velocity = parameter.rb2D->velocity * speedKept;
    drop->PlayDiedUnderWaterAnimation(mColor);
    parameter.isOnGround = false;
    parameter.isCollisionOnGround = false;
    parameter.animator->SetBool("falling", true);
    parameter.animator->SetBool("idle", false);
    parameter.animator->SetBool("landing", false);
    parameter.simulateGravityScale = 1;
    // Without control the drop feels no gravity, so it is given the speed at which it goes under.
    parameter.rb2D->velocity = {velocity.x, velocity.y > 0 ? velocity.y : -sinkingSpeed};

    if (!drop->IsClone()) {
        AddOnce(LevelManager::Instance().diePlayers, drop);
    }
    // The call is the drop's own, so that it comes even if the liquid has gone by then.
    const auto die = [drop, life = drop->DeathCount()] {
        if (drop->parameter._diedParticles) {
            drop->parameter._diedParticles->Stop();
        }
        if (drop->DeathCount() == life) {
            drop->PlayerDied();
        }
    };
    drop->Invoke(die, secondsToDie);
    drop->PlayHurtHaptic();
}
