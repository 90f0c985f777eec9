/*
 * Passes the platform's own displacement on to the drop that touched it last, once per physics
 * step, until contact ends.
 */
#include "game/devices/platform/follow_on_collision.h"

#include "engine/physics/collision.h"

void FollowOnCollision::Describe(Type<FollowOnCollision>& type) {
    REFLECT(type, OldParent, follower, isFollow);
}

bool FollowOnCollision::Carries(const Collision& collision) const {
    // This is the tag read in Awake; retagging the object later changes nothing here.
    return collision.object.HasTag("Player") && mTag != "Dead";
}

void FollowOnCollision::OnCollisionEnter(const Collision& collision) {
    if (Carries(collision)) {
        follower = collision.object.transform;
        lastPosition = transform->Position();
        isFollow = true;
    }
}

void FollowOnCollision::OnCollisionExit(const Collision& collision) {
    if (Carries(collision)) {
        isFollow = false;
    }
}

void FollowOnCollision::FixedUpdate() {
    if (isFollow && follower) {
        const Vec3 position = transform->Position();
        // The exchange stores the new position as it yields the old, so each displacement is
        // applied once.
        follower->Translate(position - std::exchange(lastPosition, position));
    }
}
