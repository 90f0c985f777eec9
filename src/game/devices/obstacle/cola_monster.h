#pragma once

#include "game/core/prelude.h"

namespace engine {
class Body;
}

/// A walking enemy that turns at walls and ledges, and hurts water and gas. Ice stuns it from the side, and
/// knocks it out from above. Its object has two polygon colliders: one for standing, one for lying.
class ColaMonster : public Component {
public:
    float moveSpeed = 2;     ///< Negative to the left.
    float maxDistance = 10;  ///< It turns after this at the latest.
    LayerMask layer;         ///< What its probes see.
    /// The wall probe runs from up to down; the ground probes from down to under its front and to ahead of
    /// it.
    Ref<Transform> facePointUp, facePointDown, facePointCGround, facePointUGround;
    Ref<Transform> lFoot, rFoot;
    Ref<Transform> sprite;
    Ref<SceneObject> dEye1, dEye2, eye;

    static void Describe(Type<ColaMonster>& type);
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void CollisionIce(Vec3 collisionPos);

private:
    void SwingFeet();
    void TurnIfBlocked();
    void Recover();
    void SetDown(bool down);

    bool _collidedWall = false;
    bool _collidedGround = false;
    bool _uncollidedGround = false;  ///< There is ground ahead.
    bool hit = false;                ///< Stunned.
    bool dead = false;               ///< Knocked out.
    Ref<Body> _rigidbody2D;
    bool inWater = false;
    float distance = 0;
    float turnTime = 0;
    float hitTime = 0;
    float deadTime = 0;
    int lfRotate = 0;
};
