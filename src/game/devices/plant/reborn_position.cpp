/*
 * Makes a checkpoint bloom: the level manager gets its transform, the waiting particles shrink
 * away and the bloom particles play. The once-only check lies in the trigger, so a direct caller
 * such as TreeGrowUp keeps its own.
 */
#include "game/devices/plant/reborn_position.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "game/level/level_manager.h"

namespace {

constexpr float shrunkenScale = 0.01f;
constexpr float shrinkSeconds = 0.5f;

}  // namespace

void RebornPosition::Describe(Type<RebornPosition>& type) {
    REFLECT(type, _staticParticles, _bloomParticles, isRecord, onBloom, BloomAnimation, StopParticles);
}

void RebornPosition::BloomAnimation() {
    LevelManager::Instance().treeTransform = transform;
    TweenScale(this, *_staticParticles->transform, shrunkenScale, shrinkSeconds);
    // Stopping waits until the shrinking is over, so that the particles dwindle first.
    Invoke(&RebornPosition::StopParticles, shrinkSeconds);
    _bloomParticles->Play();
    onBloom.Invoke();
}

void RebornPosition::StopParticles() {
    _staticParticles->Stop();
}

void RebornPositionTrigger::Describe(Type<RebornPositionTrigger>& type) {
    REFLECT(type, isInArea);
}

void RebornPositionTrigger::OnTriggerEnter(Collider& other) {
    // A drop dragged about in the editor, or a checkpoint dropped on it there, has reached nothing.
    if (LevelManager::Instance().IsInEditMode()) {
        return;
    }
    // The flag is set only once the tag has matched, so other colliders do not use up the bloom.
    if (other.HasTag("Player") && !std::exchange(isInArea, true)) {
        Ref(GetComponent<RebornPosition>())->BloomAnimation();
    }
}
