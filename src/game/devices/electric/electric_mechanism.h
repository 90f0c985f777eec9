#pragma once

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "game/devices/electric/terminal_device.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

/// Moves and turns its target for as long as a terminal is powered, and pulls the camera towards it.
class ElectricMechanism : public TerminalDevice {
public:
    float cameraLerpSpeed = 10;
    Vec3 moveOffset{0};     ///< Units a second on the negative terminal; the positive one reverses it.
    float rotateSpeed = 0;  ///< Degrees a second, likewise.
    float duration = 3;     ///< Seconds of power after the last touch.
    Event<> onPositiveEvent;
    Event<> onNegativeEvent;
    Ref<ParticleSystem> chargeParticleSystem;
    Ref<SpriteRenderer> faceSpriteRenderer;
    std::vector<Sprite> faceSprite;  ///< Powered, then unpowered.

    static void Describe(Type<ElectricMechanism>& type);
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsLinkLive() const override { return IsCharged(); }

    bool IsCharged() const { return _isPositiveCharged || _isNegativeCharged; }
    /// Takes the flags of the touched terminal and of the other one. Touching the opposite of a powered
    /// terminal only switches the device off.
    void SetCharge(bool isCharge, bool& isMainCharge, bool& isScentCharge);
    /// Applies a change of power to the look, the events and the camera.
    void CheckChargeState(bool active);
    void EndCharge();
    void CameraFollowTarget();

private:
    void Touch(const Collider& other);
    void ShowPowered();
    void ShowUnpowered();

    bool _isPositiveCharged = false;
    bool _isNegativeCharged = false;
    bool _isCharged = true;  ///< As last shown; true so that the first frame shows it unpowered.
    float _waitTime = 0;
    Tween _cameraTween;
};
