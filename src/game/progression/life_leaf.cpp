/*
 * Ripens a leaf and lets a drop pick it. The ripeness sets scale, collider and particles together
 * in ShowGrowth, so an unripe leaf cannot be touched. A pick raises the manager's count, runs the
 * pick action, which for a level's leaf saves its id, then hides the leaf and sets its ripeness to
 * zero.
 */
#include "game/progression/life_leaf.h"

#include "engine/animation/tween.h"
#include "engine/input/haptic_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "game/core/audio_control.h"
#include "game/level/level_manager.h"
#include "game/progression/life_leaf_manager.h"

namespace {

constexpr float pickVolume = 0.1f;
constexpr int pickHaptic = 10049;
constexpr float secondsOfEffect = 1.5f;

}  // namespace

void LifeLeaf::Describe(Type<LifeLeaf>& type) {
    type.Base<LeafBearer>();
    REFLECT(type, _growSize, audioClip, pickEffect, growParticle, growAwake, isTreeLeaf, GetLeaf,
            SetColliderActive, SetParticle);
    type.Property<&LifeLeaf::GrowPercent, &LifeLeaf::SetGrowPercent>("GrowPercent");
}

void LifeLeaf::Awake() {
    _leafCollider2D = GetComponent<Collider>();
    if (_leafCollider2D) {
        // Both start switched off because SetColliderActive acts only on a change; for a ripe leaf
        // ShowGrowth then turns on collider and particles together.
        _leafCollider2D->SetEnabled(false);
        SetParticle(false);
    }
    // The ripeness may have been set while the leaf was still switched off.
    _growPercent = growAwake ? 1 : _growPercent;
    ShowGrowth();
}

void LifeLeaf::Start() {
    // A pick action that was set from outside is kept, and such a leaf is not checked against the
    // saved ids.
    if (isTreeLeaf || OnTriggerPlayerAction) {
        return;
    }
    if (LifeLeafManager::Instance().CheckLifeLeafHasCollected(lifeLeafId)) {
        object->SetActive(false);
    } else {
        OnTriggerPlayerAction = [this] { LifeLeafManager::Instance().SaveLifeLeafId(lifeLeafId); };
    }
}

void LifeLeaf::OnTriggerEnter(Collider& other) {
    // Two drops may reach it in one step.
    if (other.HasTag("Player") && object->IsActive()) {
        GetLeaf();
    }
}

void LifeLeaf::GetLeaf() {
    AudioControl::Instance().ChangeSoundEffect(audioClip, pickVolume);
    LifeLeafManager::Instance().AddLifeLeafCount(1);
    if (OnTriggerPlayerAction) {
        OnTriggerPlayerAction();
    }
    if (pickEffect) {
        Destroy(Instantiate(pickEffect, transform->Position()), secondsOfEffect);
    }
    object->SetActive(false);
    SetGrowPercent(0);
    LevelManager::Instance().Haptics().PlayPreset(pickHaptic);
}

void LifeLeaf::SetGrowPercent(float ripeness) {
    // The second test catches the last tiny step: 0.9999999 and 1 are approximately equal, yet
    // only 1 makes the leaf pickable.
    if (!Approximately(ripeness, _growPercent) || (ripeness >= 1) != (_growPercent >= 1)) {
        _growPercent = Clamp01(ripeness);
        ShowGrowth();
    }
}

void LifeLeaf::ShowGrowth() {
    // With sizes 0.5 and 1, a half-ripe leaf has scale 0.75.
    transform->SetLocalScale(Lerp(_growSize.x, _growSize.y, _growPercent));
    SetColliderActive(_growPercent >= 1);
}

void LifeLeaf::SetColliderActive(bool active) {
    if (_leafCollider2D && _leafCollider2D->IsEnabled() != active) {
        _leafCollider2D->SetEnabled(active);
        KillTweens(transform->Child(0));
        SetParticle(active);
    }
}

void LifeLeaf::SetParticle(bool active) {
    for (const Ref<ParticleSystem>& effect : growParticle) {
        effect->object->SetActive(active);
    }
}
