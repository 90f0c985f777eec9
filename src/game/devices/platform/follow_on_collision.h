#pragma once

#include "game/core/prelude.h"

/// Carries the drop that touched it last along with its own movement. For what cannot be tagged "MoveGround".
class FollowOnCollision : public Component {
public:
    Ref<Transform> OldParent;

    static void Describe(Type<FollowOnCollision>& type);
    void Awake() override { mTag = object->tag; }
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    bool Carries(const Collision& collision) const;

    Vec3 lastPosition{0};
    Ref<Transform> follower;
    bool isFollow = false;
    std::string mTag;
};
