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

void PhysicsWorld::Rest(Rig& rig) {
    rig._restIndex = static_cast<int>(restingRigs.size());
    restingRigs.push_back(&rig);
}

void PhysicsWorld::Wake(Rig& rig) {
    Unrest(rig);
    rig._isBusy = true;
    _woken.push_back(&rig);
}

void PhysicsWorld::Forget(Rig& rig) {
    if (rig.IsResting()) {
        Unrest(rig);
    } else if (rig._isBusy) {
        std::erase(busyRigs, &rig);
        std::erase(_woken, &rig);
    }
    // Nothing lists it again.
    rig._isBusy = true;
}

void PhysicsWorld::Unrest(Rig& rig) {
    const int index = std::exchange(rig._restIndex, -1);
    Rig* last = restingRigs.back();
    restingRigs.pop_back();
    if (last != &rig) {
        last->_restIndex = index;
        restingRigs[index] = last;
    }
}

template <class Condition>
void PhysicsWorld::WakeIf(Condition condition) {
    // Waking one moves the last in its place, which has been asked already.
    for (size_t i = restingRigs.size(); i-- > 0;) {
        if (condition(*restingRigs[i])) {
            Wake(*restingRigs[i]);
        }
    }
}

size_t PhysicsWorld::TakeWoken() {
    const size_t first = busyRigs.size();
    busyRigs.insert(busyRigs.end(), _woken.begin(), _woken.end());
    _woken.clear();
    return first;
}

void PhysicsWorld::Solve() {
    WakeIf([](const Rig& rig) { return rig.IsStirred() || rig.IsDisturbed(); });
    TakeWoken();
    const LayerMask withheld = withheldLayers;
    for (const Rig* rig : busyRigs) {
        withheldLayers = withheldLayers | rig->WithheldLayers();
    }
    if (withheldLayers != withheld) {
        WakeIf([](const Rig&) { return true; });
    }
    contacts.WakeRiders();
    TakeWoken();

    std::ranges::for_each(busyRigs, &Rig::Prepare);
    contacts.CarryRiders();
    std::ranges::for_each(busyRigs, &Rig::Launch);
    std::ranges::for_each(pivots, &Pivot::Fit);

    native.Step(Time::step, velocityIterations, positionIterations);

    // What lay still until now goes through the rest of the step as it would have, had it been visited all
    // along.
    WakeIf([](const Rig& rig) { return rig.IsStirred(); });
    TakeWoken();
    for (size_t i = 0; i < busyRigs.size(); ++i) {
        busyRigs[i]->Finish();
    }
    // Each round puts right one more level of bodies below bodies.
    bool restored = true;
    while (restored || !_woken.empty()) {
        for (size_t i = TakeWoken(); i < busyRigs.size(); ++i) {
            busyRigs[i]->Finish();
        }
        restored = std::ranges::count_if(busyRigs, &Rig::Restore) > 0;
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
