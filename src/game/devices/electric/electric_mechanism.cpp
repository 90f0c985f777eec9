/*
 * Two flags hold which terminal is powered, and a third holds what was last shown. Touches go
 * through Touch and SetCharge to CheckChargeState, which acts when the power as a whole changes
 * and then runs the powered or the unpowered side. LateUpdate counts the time since the last
 * touch, moves the target and the camera, and ends the power through EndCharge.
 */
#include "game/devices/electric/electric_mechanism.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "game/core/audio_control.h"
#include "game/devices/camera_trip.h"
#include "game/devices/electric/charge.h"
#include "game/devices/electric/device_face.h"
#include "game/player/player_fsm.h"

void ElectricMechanism::Describe(Type<ElectricMechanism>& type) {
    type.Base<TerminalDevice>();
    REFLECT(type, cameraLerpSpeed, moveOffset, rotateSpeed, duration, onPositiveEvent, onNegativeEvent,
            chargeParticleSystem, faceSpriteRenderer, faceSprite, _isPositiveCharged, _isNegativeCharged,
            _waitTime, CheckChargeState, EndCharge, CameraFollowTarget);
    type.Property<&ElectricMechanism::IsCharged>("IsCharged");
}

void ElectricMechanism::Start() {
    CheckChargeState(false);
}

void ElectricMechanism::LateUpdate() {
    if (!IsCharged()) {
        return;
    }
    _waitTime += Time::Delta();
    // Tested before the movement, so the target no longer moves in the frame in which the time
    // runs out.
    if (_waitTime >= duration) {
        EndCharge();
    } else if (targetTransform) {
        CameraFollowTarget();
        // With an offset of (2, 0, 0) and a frame of 0.02 seconds, the negative terminal moves the
        // target by 0.04 and the positive one by -0.04.
        const float step = _isNegativeCharged ? Time::Delta() : -Time::Delta();
        targetTransform->Translate(moveOffset * step);
        targetTransform->Rotate(rotateSpeed * step);
    }
}

void ElectricMechanism::OnTriggerEnter(Collider& other) {
    if (const PlayerFSM* drop = PlayerFSM::Of(other)) {
        if (drop->IsCharged()) {
            Touch(other);
            AudioControl::Instance().AudioChargingPlay(true);
        }
    } else if (other.GetComponent<Charge>()) {
        Touch(other);
    }
}

void ElectricMechanism::OnTriggerStay(Collider& other) {
    if (const PlayerFSM* drop = PlayerFSM::Of(other)) {
        if (drop->IsCharged()) {
            // Touching again at each stay event restarts the time, so the power lasts while a
            // charged drop remains on the terminal. An orb touches just once, on entry.
            Touch(other);
        } else {
            // The charge may run out inside the trigger, so the sound does not wait for the exit.
            AudioControl::Instance().AudioChargingPlay(false);
        }
    }
}

void ElectricMechanism::OnTriggerExit(Collider& other) {
    if (PlayerFSM::Of(other)) {
        AudioControl::Instance().AudioChargingPlay(false);
    }
}

void ElectricMechanism::Touch(const Collider& other) {
    const Terminal terminal = Touching(other);
    if (terminal == Terminal::Positive) {
        // The order of the flags tells SetCharge which terminal was touched.
        SetCharge(true, _isPositiveCharged, _isNegativeCharged);
    } else if (terminal == Terminal::Negative) {
        SetCharge(true, _isNegativeCharged, _isPositiveCharged);
    }
}

// Sets one flag just when the other is clear, so the two are never set together. With the positive
// terminal powered, a touch on the negative one clears both.
void ElectricMechanism::SetCharge(bool isCharge, bool& isMainCharge, bool& isScentCharge) {
    if (!isCharge) {
        isMainCharge = false;
    } else if (isScentCharge) {
        isMainCharge = isScentCharge = false;
    } else {
        isMainCharge = true;
        // CheckChargeState returns early while the power stays on, so the time has to restart
        // here. A touch after 2.9 of 3 seconds gives the full 3 again.
        _waitTime = 0;
    }
    CheckChargeState(IsCharged());
}

void ElectricMechanism::EndCharge() {
    // Both flags go first, so IsCharged already answers false while the change is being shown.
    _isPositiveCharged = _isNegativeCharged = false;
    CheckChargeState(false);
}

void ElectricMechanism::CheckChargeState(bool active) {
    // Stores the new state before showing it. An event that calls EndCharge from within
    // ShowPowered thus finds true here and gets the unpowered look.
    if (std::exchange(_isCharged, active) == active) {
        return;
    }
    _waitTime = 0;
    ShowFace(faceSpriteRenderer, faceSprite, active);
    if (active) {
        ShowPowered();
    } else {
        ShowUnpowered();
    }
}

void ElectricMechanism::ShowPowered() {
    PlayerFSM::PlayEffect(chargeParticleSystem);
    if (targetTransform) {
        // CameraFollowTarget waits while this tween plays, so a flight home still under way would
        // hold it up.
        _cameraTween.Kill();
    }
    // The events come last, as they may call EndCharge.
    if (_isNegativeCharged) {
        Light(Terminal::Negative);
        onNegativeEvent.Invoke();
    } else if (_isPositiveCharged) {
        Light(Terminal::Positive);
        onPositiveEvent.Invoke();
    }
}

void ElectricMechanism::ShowUnpowered() {
    if (chargeParticleSystem) {
        chargeParticleSystem->Stop();
    }
    DarkenTerminals();
    // Ends an earlier flight home, so that two never pull on the camera at once.
    _cameraTween.Kill();
    _cameraTween = CameraTrip::Return(this);
}

void ElectricMechanism::CameraFollowTarget() {
    const Camera* camera = Camera::Main();
    if (camera && targetTransform && !_cameraTween.IsPlaying()) {
        Transform& view = *camera->transform;
        // Covers a share of the remaining way each frame: at a speed of 10 and 0.02 seconds that
        // is a fifth, so a gap of 5 shrinks to 4.
        view.SetPosition(
            Lerp<Vec2>(view.Position(), targetTransform->Position(), cameraLerpSpeed * Time::Delta()));
    }
}
