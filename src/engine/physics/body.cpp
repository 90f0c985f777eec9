/*
 * Passes forces, destinations and questions about mass to a Rig that OnEnable makes and OnDisable
 * drops; without one, pushes are ignored. Both mark the proxies of the colliders on and below the
 * object as stale, since a body that comes or goes can change which one they belong to.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation/physics_world.h"
#include "engine/reflection/reflect.h"

namespace engine {
namespace {

void ReassignColliders(const Body& body) {
    for (const Collider* collider : body.GetComponentsInChildren<Collider>()) {
        if (Proxy* proxy = Proxy::Of(*collider)) {
            proxy->MarkStale();
        }
    }
}

}  // namespace

Body::Body() = default;
Body::~Body() = default;

void Body::Describe(Type<Body>& type) {
    REFLECT(type, kind, velocity, angularVelocity, gravityScale, freezeRotation, drag, angularDrag,
            useAutoMass, continuous, excludeLayers, SetKinematic, AddForce, AddForceAtPosition, MovePosition);
    type.Property<&Body::Mass, &Body::SetMass>("mass");
    type.Property<&Body::IsSleeping>("isSleeping");
}

void Body::OnEnable() {
    _rig = std::make_unique<Rig>(*transform, this);
    ReassignColliders(*this);
}

void Body::OnDisable() {
    _rig.reset();
    ReassignColliders(*this);
}

float Body::Mass() const {
    // A body without a rig has nothing to weigh, so it gives the set mass even with useAutoMass.
    if (!_rig || !useAutoMass) {
        return _mass;
    }
    Service<PhysicsWorld>().Refresh();
    return _rig->Weigh().mass;
}

void Body::AddForce(Vec2 force) {
    if (_rig) {
        _rig->AddForce(force, 0);
    }
}

void Body::AddForceAtPosition(Vec2 force, Vec2 position) {
    if (_rig) {
        // The second argument is the turning effect about the center of mass: a force of (0, 2)
        // acting 3 units to its right gives 3 * 2 - 0 * 0 = 6.
        _rig->AddForce(force, Cross(position - _rig->CenterOfMass(), force));
    }
}

void Body::MovePosition(Vec2 position) {
    if (_rig) {
        _rig->SetDestination(position);
    }
}

bool Body::IsSleeping() const {
    return _rig && _rig->Native() && !_rig->Native()->IsAwake();
}

}  // namespace engine
