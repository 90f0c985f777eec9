/*
 * Each field enters itself in the drop's own list and takes itself out again, and the drop's
 * gravity is worked out from that list. Orbs keep no such record: they get a single push on entry.
 */
#include "game/devices/electric/electric_area.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/lists.h"
#include "game/devices/electric/charge.h"
#include "game/player/player_fsm.h"

namespace {

/// A charged drop falls along the first field that it entered.
void UpdateGravity(PlayerFSM& drop) {
    std::erase(drop.electricAreas, nullptr);
    // In overlapping fields A and then B, A rules until the drop leaves it, and then B does.
    const bool isHeld = drop.IsCharged() && !drop.electricAreas.empty();
    drop.ChangeGravityDirect(isHeld ? Vec2(drop.electricAreas.front()->direct) : PlayerFSM::down);
}

}  // namespace

void ElectricArea::Describe(Type<ElectricArea>& type) {
    REFLECT(type, direct, electricPower);
}

void ElectricArea::OnTriggerEnter(Collider& other) {
    if (PlayerFSM* drop = PlayerFSM::Of(other)) {
        AddOnce(drop->electricAreas, this);
        // An uncharged drop is still listed, but its gravity stays as it is.
        if (drop->IsCharged()) {
            UpdateGravity(*drop);
        }
    } else if (const Charge* orb = other.GetComponent<Charge>(); orb && orb->chargeRd) {
        // With a power of 10 and a direction of (0, 1), the orb gains 10 upwards.
        orb->chargeRd->velocity += electricPower * Vec2(direct);
    }
}

void ElectricArea::OnTriggerExit(Collider& other) {
    if (PlayerFSM* drop = PlayerFSM::Of(other)) {
        std::erase(drop->electricAreas, this);
        UpdateGravity(*drop);
    }
}
