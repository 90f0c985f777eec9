/*
 * Runs the simulation step: proxies are refreshed, Box2D solves the bodies, proxies are refreshed
 * again, and contacts are found and delivered. A rig that is listed is either resting, and only
 * asked whether it stirred, or busy, and taken through each stage. Woken rigs wait in a list of
 * their own until TakeWoken joins them to the busy ones.
 */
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
    // An index and a fresh size check survive a reallocation, and colliders added during the pass
    // are visited in it too.
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (Proxy* proxy = colliders[i] ? Proxy::Of(*colliders[i]) : nullptr) {
            visit(*proxy);
        }
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() : native(ToNative(Physics::gravity)) {
    // The default definition gives a static body at the origin, so a point in its frame is the
    // same point in the world.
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
    // Box2D destroys a body's joints along with it, so the pivots must let go first or keep
    // dangling pointers.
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
    restingRigs.push_back({&rig, rig.Native(), rig.body, rig.StillOf(), !rig._others.empty()});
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
        // A rig woken since the last TakeWoken is only in the second list.
        std::erase(busyRigs, &rig);
        std::erase(_woken, &rig);
    }
    // Nothing lists it again.
    rig._isBusy = true;
}

void PhysicsWorld::Unrest(Rig& rig) {
    const int index = std::exchange(rig._restIndex, -1);
    // The last entry fills the gap: of three, removing index 0 moves entry 2 there and sets its
    // rig's index to 0. A rig that is itself last is just popped.
    if (restingRigs.back().rig != &rig) {
        restingRigs.back().rig->_restIndex = index;
        restingRigs[index] = restingRigs.back();
    }
    restingRigs.pop_back();
}

template <class Condition>
void PhysicsWorld::WakeIf(Condition condition) {
    // Waking one moves the last in its place, which has been asked already. The rigs lie all over memory,
    // so the next few are fetched meanwhile.
    constexpr size_t ahead = 8;
    for (size_t i = restingRigs.size(); i-- > 0;) {
        if (i >= ahead) {
            const Resting& next = restingRigs[i - ahead];
            __builtin_prefetch(next.native);
            __builtin_prefetch(next.body);
            __builtin_prefetch(next.still.first.collider);
            __builtin_prefetch(next.still.second.collider);
        }
        if (condition(restingRigs[i])) {
            Wake(*restingRigs[i].rig);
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
    // Game code changes fields in place, without a word.
    WakeIf([](const Resting& resting) {
        const Rig::Still& still = resting.still;
        return !(Rig::Still::Of(*resting.body, *still.first.collider, still.second.collider) == still) ||
               (resting.hasOthers && resting.rig->AreOthersChanged());
    });
    TakeWoken();
    const LayerMask withheld = withheldLayers;
    for (const Rig* rig : busyRigs) {
        withheldLayers = withheldLayers | rig->WithheldLayers();
    }
    // A newly withheld layer can concern any rig, so all resting ones are woken.
    if (withheldLayers != withheld) {
        WakeIf([](const Resting&) { return true; });
    }
    contacts.WakeRiders();
    TakeWoken();

    // Each stage covers all busy rigs before the next begins, so CarryRiders finds every one
    // prepared and none launched.
    std::ranges::for_each(busyRigs, &Rig::Prepare);
    contacts.CarryRiders();
    std::ranges::for_each(busyRigs, &Rig::Launch);
    std::ranges::for_each(pivots, &Pivot::Fit);

    native.Step(Time::step, velocityIterations, positionIterations);

    // What lay still until now goes through the rest of the step as it would have, had it been visited all
    // along.
    WakeIf([](const Resting& resting) { return Rig::IsAwake(*resting.native); });
    TakeWoken();
    // Rigs woken during this pass wait in _woken, so the list does not grow under the loop; the
    // rounds below finish them.
    for (size_t i = 0; i < busyRigs.size(); ++i) {
        busyRigs[i]->Finish();
    }
    // Each round puts right one more level of bodies below bodies.
    bool restored = true;
    while (restored || !_woken.empty()) {
        for (size_t i = TakeWoken(); i < busyRigs.size(); ++i) {
            busyRigs[i]->Finish();
        }
        // Counting calls Restore on every rig, where a search would stop at the first that gives
        // true.
        restored = std::ranges::count_if(busyRigs, &Rig::Restore) > 0;
    }
    std::erase_if(busyRigs, [](Rig* rig) { return rig->Settle(); });
}

void PhysicsWorld::FindContacts() {
    VisitRunning(_moved, [this](Proxy& proxy) { contacts.FindTriggers(proxy, index); });
    contacts.Review();
    // Flags and list are cleared together: Proxy::Refresh queues a collider only if its flag was
    // down, so a flag left up would keep it out for good.
    VisitRunning(_moved, [](Proxy& proxy) { proxy.moved = false; });
    _moved.clear();
}

}  // namespace engine
