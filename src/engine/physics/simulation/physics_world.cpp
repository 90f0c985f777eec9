#include "engine/physics/simulation/physics_world.h"

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/pivot.h"
#include "engine/scene/stages.h"

namespace engine {
namespace {

/// The list may grow meanwhile.
template <class Visit>
void VisitRunning(const std::vector<Ref<Collider>>& colliders, Visit visit) {
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (Proxy* proxy = colliders[i] ? Proxy::Of(*colliders[i]) : nullptr) {
            visit(*proxy);
        }
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() : native(ToNative(Physics::gravity)) {
    const b2BodyDef definition;
    ground = native.CreateBody(&definition);
    native.SetContactListener(&contacts);
    native.SetContactFilter(&contacts);
    Service<Stages>().On(Stage::Physics, [this] { Step(); });
}

void PhysicsWorld::Refresh() {
    VisitRunning(_stale, [](Proxy& proxy) { proxy.Refresh(); });
    _stale.clear();
}

void PhysicsWorld::DestroyBody(b2Body& body) {
    for (Pivot* pivot : pivots) {
        pivot->Release(body);
    }
    native.DestroyBody(&body);
}

void PhysicsWorld::Step() {
    Refresh();
    Solve();
    Refresh();
    FindContacts();
    contacts.Deliver();
}

void PhysicsWorld::Solve() {
    for (const Rig* rig : busyRigs) {
        withheldLayers = withheldLayers | rig->WithheldLayers();
    }
    std::ranges::for_each(busyRigs, &Rig::Prepare);
    contacts.CarryRiders();
    std::ranges::for_each(busyRigs, &Rig::Launch);
    std::ranges::for_each(pivots, &Pivot::Fit);

    native.Step(Time::step, velocityIterations, positionIterations);

    std::ranges::for_each(busyRigs, &Rig::Finish);
    // Each round puts right one more level of bodies below bodies.
    while (std::ranges::count_if(busyRigs, &Rig::Restore) > 0) {
    }
    std::erase_if(busyRigs, [](Rig* rig) { return rig->Settle(); });
}

void PhysicsWorld::FindContacts() {
    VisitRunning(_moved, [this](Proxy& proxy) { contacts.FindTriggers(proxy, index); });
    contacts.Review();
    VisitRunning(_moved, [](Proxy& proxy) { proxy.moved = false; });
    _moved.clear();
}

}  // namespace engine
