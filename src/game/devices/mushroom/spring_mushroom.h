#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/prelude.h"

namespace engine {
class Animator;
}

/// Throws ice and boxes that land on its cap along its -x axis, halfway through its "Bounce" animation.
class SpringMushroom : public Component {
public:
    float minVelocity = 5;  ///< The impact that ice needs.
    AudioClip moguSound;
    float magnification = 1.2f;  ///< With the offset, the launch speed of ice over its impact speed.
    float magnificationOffset = 0;
    float minLimitVelocity = 30;  ///< Also the launch speed of a box.
    float maxLimitVelocity = 100;

    static void Describe(Type<SpringMushroom>& type);
    void Start() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    /// The impact speed of the current bounce.
    float Velocity() const { return _velocity; }
    void SetVelocity(float speed) { _velocity = speed; }

private:
    Vec2 Axis() const;
    bool IsReadyToLaunch() const;
    void BeginBounce();
    void LaunchDrop(const Collider& drop);
    void LaunchBox(const Collider& box);
    void Launch(const Collider& load, float speed, std::string_view logText);

    Ref<Animator> mAnimator;
    bool isSpring = false;  ///< A bounce is under way.
    float _velocity = 0;
};
