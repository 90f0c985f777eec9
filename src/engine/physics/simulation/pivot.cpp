/*
 * Keeps a joint in line with its hinge by comparison: Fit works out the settings wanted now and,
 * where they differ from those last used, destroys the joint and makes another. A pivot is listed
 * with the world for its whole life, which is how the world reaches it to fit it or to release a
 * body.
 */
#include "engine/physics/simulation/pivot.h"

#include "engine/physics/simulation/physics_world.h"

namespace engine {

Pivot::Pivot(Hinge& hinge) : _hinge(hinge) {
    Service<PhysicsWorld>().pivots.push_back(this);
}

Pivot::~Pivot() {
    Unpin();
    std::erase(Service<PhysicsWorld>().pivots, this);
}

void Pivot::Fit() {
    const Settings wanted = Wanted();
    if (wanted == _settings) {
        return;
    }
    Unpin();
    _settings = wanted;
    if (!wanted.body) {
        return;
    }
    const float angle = Degrees(wanted.body->GetAngle() - wanted.base->GetAngle());
    const float middle = (wanted.lower + wanted.upper) / 2;
    b2RevoluteJointDef definition;
    definition.bodyA = wanted.base;
    definition.bodyB = wanted.body;
    definition.localAnchorA = ToNative(wanted.baseAnchor);
    definition.localAnchorB = ToNative(wanted.anchor);
    // Whole turns are taken out, so that the joint's angle starts within half a turn of the middle
    // of the limits. With bodies 370 degrees apart and limits 0 to 90, the reference is 360 and
    // the joint reads 10.
    definition.referenceAngle = Radians(angle - DeltaAngle(middle, angle) - middle);
    definition.enableLimit = wanted.useLimits;
    definition.lowerAngle = Radians(wanted.lower);
    definition.upperAngle = Radians(wanted.upper);
    _joint = Service<PhysicsWorld>().native.CreateJoint(&definition);
    wanted.body->SetAwake(true);
}

void Pivot::Release(const b2Body& body) {
    if (&body == _settings.body || &body == _settings.base) {
        Unpin();
    }
}

Pivot::Settings Pivot::Wanted() {
    const Body* body = _hinge.GetComponent<Body>();
    const Body* connected = _hinge.connectedBody.Get();
    const Rig* rig = body ? Rig::Of(*body) : nullptr;
    const Rig* base = connected ? Rig::Of(*connected) : nullptr;
    if (!rig || rig == base || (connected && !base)) {
        return {};
    }
    const Transform& own = *_hinge.transform;
    Transform* holder = connected ? connected->transform : own.Parent();
    // The pin stays where it was first set, and moves only when the anchor or the holder changes.
    if (!_pin || _holder != holder || _pinnedAnchor != _hinge.anchor) {
        const Vec2 point = own.TransformPoint(_hinge.anchor);
        _pin = holder ? holder->InverseTransformPoint(point) : point;
        _holder = holder;
        _pinnedAnchor = _hinge.anchor;
    }
    const Vec2 inWorld = holder ? holder->TransformPoint(*_pin) : *_pin;
    const auto [lower, upper] = std::minmax(_hinge.lowerAngle, _hinge.upperAngle);
    // Box2D bodies have no scale, so it is multiplied into the anchors.
    return {rig->Native(),
            base ? base->Native() : Service<PhysicsWorld>().ground,
            _hinge.anchor * Vec2(own.Scale()),
            base ? *_pin * Vec2(holder->Scale()) : inWorld,
            _hinge.useLimits,
            lower,
            upper};
}

void Pivot::Unpin() {
    if (_joint) {
        Service<PhysicsWorld>().native.DestroyJoint(std::exchange(_joint, nullptr));
    }
    // Blank settings differ from any with a body, so the next Fit makes the joint again if it is
    // still wanted.
    _settings = {};
}

}  // namespace engine
