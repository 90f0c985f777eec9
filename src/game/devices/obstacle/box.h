#pragma once

#include "game/core/prelude.h"

namespace engine {
class Body;
}

class LightMask;
class WindMask;

/// A crate that ice can push. It casts shadows in harmful light and wind, rides platforms, and returns to
/// where it began when it is stuck in the ground.
class Box : public Component {
public:
    Ref<Body> boxRigidbody2D;
    Ref<LightMask> lightMask;
    Ref<WindMask> windMask;
    Ref<Collider>
        _boxTriggerCollider2D;  ///< Lies deep inside, where only what has swallowed the box reaches.
    bool editMode = false;      ///< It is never sent home.
    int currentLightCount = 0;
    int currentWindCount = 0;

    static void Describe(Type<Box>& type);
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerStay(Collider& other) override;

    /// Each shadow shows from the first area entered until the last is left.
    void SetLight();
    void LeaveLightMask();
    void SetWindDir(Vec2 dir);
    void LeaveWindMask();
    void ActiveLightMask(bool active);
    void ActiveWindMask(bool active);

    /// Ends a ride: it is tagged "Box" again, and back under the parent that it began with.
    void ResetParent();
    /// Takes its present place as the one that it returns to.
    void KeepHome() { _bornPos = transform->Position(); }
    /// Undoes its parent's scale.
    void KeepBoxSize();

private:
    void Board(const Collision& collision);

    Ref<Transform> oriParent;
    Ref<Collider> _boxCollider2D;
    Vec3 _bornPos{0};
    Vec3 oriScale{1};
    Ref<Transform> _carrier;
    Vec2 _carrierPosition{0};
};
