#include "engine/physics/buoyancy.h"

#include "engine/core/clock.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/reflection/reflect.h"

namespace engine {

void Buoyancy::Describe(Type<Buoyancy>& type) {
    REFLECT(type, density, drag, angularDrag);
}

void Buoyancy::OnTriggerStay(Collider& other) {
    const BoxCollider* box = GetComponent<BoxCollider>();
    if (!IsRunning() || !box || other.IsTrigger() || !box->IsTouching(other)) {
        return;
    }
    // Finding the bounds brings the proxies up to date, which an earlier call in this step may have changed:
    // it may have switched the other's Body off.
    const Rect liquid = box->Bounds();
    const Proxy& proxy = *Proxy::Of(other);
    Rig& rig = *proxy.rig;
    // The ground that holds the water is measured for nothing, and may have many edges.
    if (!rig.IsDynamic() || !proxy.IsSolid()) {
        return;
    }
    const Figure::Extent sunk = proxy.figure.MeasureWithin(liquid, proxy.toWorld);
    if (sunk.area <= 0) {
        return;
    }
    Body& body = *rig.body;
    const Rig::Weight weight = rig.Weigh();
    const float share = Clamp01(sunk.area / weight.area);
    body.AddForceAtPosition(-Physics::gravity * body.gravityScale * density * sunk.area, sunk.center);
    body.AddForce(-body.velocity * weight.mass * std::min(drag * share, 1 / Time::step));
    body.angularVelocity /= 1 + angularDrag * share * Time::step;
}

}  // namespace engine
