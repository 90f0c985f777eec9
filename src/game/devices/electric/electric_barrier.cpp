/*
 * Opens and closes the wall by switching its solid collider, while the trigger stays on to report
 * the drop. Entering with charge opens it; losing the charge inside, or leaving, closes it.
 */
#include "game/devices/electric/electric_barrier.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float openAlpha = 0.25f;

}  // namespace

void ElectricBarrier::Describe(Type<ElectricBarrier>& type) {
    REFLECT(type, curtain, _barrierCollider2D);
}

void ElectricBarrier::Awake() {
    // Takes the first collider that is not a trigger. Switching off the trigger instead would end
    // the events that close the wall again.
    const auto colliders = GetComponents<Collider>();
    if (const auto solid = std::ranges::find(colliders, false, &Collider::IsTrigger);
        solid != colliders.end()) {
        _barrierCollider2D = *solid;
    }
}

void ElectricBarrier::OnTriggerEnter(Collider& other) {
    if (const PlayerFSM* drop = PlayerFSM::Of(other); drop && drop->IsCharged()) {
        SetSolid(false);
    }
}

void ElectricBarrier::OnTriggerStay(Collider& other) {
    // Covers a charge that runs out between entry and exit.
    if (const PlayerFSM* drop = PlayerFSM::Of(other); drop && !drop->IsCharged()) {
        SetSolid(true);
    }
}

void ElectricBarrier::OnTriggerExit(Collider& other) {
    if (PlayerFSM::Of(other)) {
        SetSolid(true);
    }
}

void ElectricBarrier::SetSolid(bool solid) {
    // The solid collider has to be set by now, whereas the curtain may be missing.
    _barrierCollider2D->SetEnabled(solid);
    if (curtain) {
        curtain->SetAlpha(solid ? 1 : openAlpha);
    }
}
