/*
 * Moves a charge between drops and a stored orb, whose active flag is the whole record of being
 * full. A touch by a drop either fills or empties the device, and SetChargeActive changes the orb
 * and the face together so that they can't disagree.
 */
#include "game/devices/electric/electric_storage_device.h"

#include "engine/physics/collider.h"
#include "game/devices/electric/charge.h"
#include "game/devices/electric/device_face.h"
#include "game/player/player_fsm.h"

void ElectricStorageDevice::Describe(Type<ElectricStorageDevice>& type) {
    REFLECT(type, deviceTriggerType, chargeTemplate, faceSpriteRenderer, faceSprite, SetChargeActive);
    type.Property<&ElectricStorageDevice::IsFull>("IsFull");
}

void ElectricStorageDevice::Start() {
    ShowFace(faceSpriteRenderer, faceSprite, IsFull());
}

void ElectricStorageDevice::OnTriggerEnter(Collider& other) {
    PlayerFSM* drop = PlayerFSM::Of(other);
    if (!drop) {
        return;
    }
    // One entry does one thing: a drop that has just filled the device must enter again to take
    // the charge back. A drop of any form can give its charge, but only water can receive one.
    if (!IsFull() && drop->IsCharged()) {
        SetChargeActive(true);
        drop->SetChargeStateDuration(0);
    } else if (IsFull() && drop->Is(StateType::Water) && !drop->IsCharged()) {
        SetChargeActive(false);
        drop->Charge(chargeTemplate->duration);
    }
}

bool ElectricStorageDevice::IsFull() const {
    return chargeTemplate->object->IsActive();
}

void ElectricStorageDevice::SetChargeActive(bool active) {
    chargeTemplate->object->SetActive(active);
    ShowFace(faceSpriteRenderer, faceSprite, active);
}
