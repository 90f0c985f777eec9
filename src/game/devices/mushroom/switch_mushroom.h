#pragma once

#include "engine/audio/audio_clip.h"
#include "game/devices/device_link.h"

namespace engine {
class Animator;
}

/// The first ice to touch it opens its doors, for good.
class SwitchMushroom : public Component, public ILinkedDevice {
public:
    std::vector<Ref<Animator>> animators;  ///< Each gets "isOpen".
    Ref<Animator> animatorDoorDown;        ///< Gets "isDown"; optional.
    AudioClip moguSound;
    AudioClip doorSound;
    float delayTime = 0.5f;  ///< Seconds from the press to the opening.
    Event<> vornicEvent;     ///< At the press.

    static void Describe(Type<SwitchMushroom>& type);
    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;

    const Transform* LinkTarget() const override;
    bool IsLinkLive() const override { return isTrigger; }

    /// Opens the doors.
    void PlayAnim();

private:
    Ref<Animator> mAnimator;
    bool isTrigger = false;  ///< It has been used.
};
