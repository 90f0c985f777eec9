/*
 * Sorts whatever the orb touches into three cases, tried in order: an electric platform's body, a
 * player's drop, and terrain that stops orbs. Each way of ending goes through OnChargeDestroy,
 * whose flag makes the first call the one that counts.
 */
#include "game/devices/electric/charge.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "game/core/audio_control.h"
#include "game/devices/electric/electric_platform.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float effectSeconds = 2;

// An air wall stops orbs on whatever layer it is; the ignore tag exempts ground but not water.
bool StopsOrbs(const Collider& other) {
    const Layer layer = other.object->GetLayer();
    return other.HasTag("AirWall") || layer == Layer("Water") ||
           (layer == Layer("Ground") && !other.HasTag("IgnoreChargeTrigger"));
}

}  // namespace

void Charge::Describe(Type<Charge>& type) {
    REFLECT(type, duration, chargeParticleSystem, disappearedPS, chargeRd, _used, OnChargeDestroy);
}

void Charge::Awake() {
    chargeRd = GetComponent<Body>();
}

void Charge::Start() {
    PlayerFSM::PlayEffect(chargeParticleSystem);
}

void Charge::OnTriggerEnter(Collider& other) {
    const Body* body = other.AttachedBody();
    // Tested before the terrain, so a platform that is electric lets the orb through even if it is
    // on the ground layer.
    if (const auto* platform = body ? body->GetComponent<ElectricPlatform>() : nullptr) {
        if (!platform->IsElectric()) {
            OnChargeDestroy();
        }
    } else if (PlayerFSM* drop = PlayerFSM::Of(other)) {
        // A drop in another state neither takes the charge nor uses up the orb.
        if (drop->Is(StateType::Water) && !_used) {
            drop->Charge(duration);
            AudioControl::Instance().AudioChargePlay();
            OnChargeDestroy();
        }
    } else if (StopsOrbs(other)) {
        OnChargeDestroy();
    }
}

void Charge::OnChargeDestroy() {
    if (std::exchange(_used, true)) {
        return;
    }
    if (disappearedPS) {
        // The effect is an object of its own, so it outlasts the orb, for 2 seconds.
        Destroy(Instantiate(disappearedPS, transform->Position()), effectSeconds);
    }
    Destroy(*object);
}
