/*
 * Electrifies a slab when a charged drop or an orb enters its trigger, and turns it back when the
 * time is up. OnTriggerEnter starts the countdown in chargeTime, Update runs it down, and both
 * ends of it go through SetPowered, which switches sprites, electrode tags and collision layers
 * together.
 */
#include "game/devices/electric/electric_platform.h"

#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/audio_control.h"
#include "game/devices/electric/charge.h"
#include "game/player/player_fsm.h"

void ElectricPlatform::Describe(Type<ElectricPlatform>& type) {
    REFLECT(type, electricTime, exLayer, normalPlatform, electricPlatform, upElectrode, downElectrode,
            chargeTime, PowerOn, PowerOff);
    type.Property<&ElectricPlatform::IsElectric>("IsElectric");
}

void ElectricPlatform::Update() {
    if (chargeTime > 0) {
        chargeTime -= Time::Delta();
        // Checked inside the outer test, so PowerOff comes once, on the frame that crosses zero. A
        // PowerOn called on its own leaves chargeTime at 0, and Update then never ends it.
        if (chargeTime <= 0) {
            PowerOff();
        }
    }
}

void ElectricPlatform::OnTriggerEnter(Collider& other) {
    if (chargeTime > 0) {
        return;
    }
    if (const PlayerFSM* drop = PlayerFSM::Of(other); drop && drop->IsCharged()) {
        AudioControl::Instance().AudioChargePlay();
    } else if (Charge* orb = other.GetComponent<Charge>()) {
        orb->OnChargeDestroy();
    } else {
        // Anything else that enters must not start the countdown.
        return;
    }
    chargeTime = electricTime;
    PowerOn();
}

bool ElectricPlatform::IsElectric() const {
    return electricPlatform->object->IsActiveSelf();
}

void ElectricPlatform::SetPowered(bool powered) {
    normalPlatform->object->SetActive(!powered);
    electricPlatform->object->SetActive(powered);
    upElectrode->tag = downElectrode->tag = powered ? "IgnoreChargeTrigger" : "Untagged";
    GetComponent<BoxCollider>()->SetExcludeLayers(powered ? exLayer : LayerMask());
}
