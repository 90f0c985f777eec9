/*
 * Keeps a list of the collider pairs that touch and turns its changes into enter, stay and exit
 * calls on components. Within a step, WakeRiders and CarryRiders use the pairs left from before,
 * PreSolve records solid pairs and may switch Box2D's contact off, FindTriggers adds trigger
 * pairs, and Review drops what has come apart. Deliver then makes the calls, which may themselves
 * end pairs; those wait in `_exits` until DeliverExits tells of them. Lookups are binary searches,
 * so `_pairs` must stay sorted by key.
 */
#include "engine/physics/simulation/contacts.h"

#include "engine/core/guard.h"
#include "engine/physics/collision.h"
#include "engine/physics/one_way_effector.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/physics/simulation/riding.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// Shapes that touch must part by this much before they exit, so that trembling makes no calls.
constexpr float solidMargin = 0.04f;
constexpr float triggerMargin = 0.005f;
// Trigger pairs begin at this margin but end at the wider `triggerMargin`, so a gap of 0.003 keeps
// a pair without starting one.
constexpr float overlapMargin = 1e-5f;

/// What is deeper than this in a one-way platform when they first touch did not land on it.
constexpr float deepestLanding = 0.15f;

bool IsTwin(b2Fixture& fixture) {
    return fixture.GetBody() == FixtureSet::ProxyOf(fixture).rig->Twin();
}

bool Spares(const Proxy& pusher, const Proxy& pushed) {
    return pushed.rig->Twin() && pusher.rig->IsDynamic() &&
           !pusher.collider.forceSendLayers.Contains(pushed.layer);
}

/// Of the contacts between two bodies and their twins, whether this is one that acts.
bool Acts(b2Fixture& first, b2Fixture& second) {
    const Proxy& a = FixtureSet::ProxyOf(first);
    const Proxy& b = FixtureSet::ProxyOf(second);
    // A dynamic crate whose `forceSendLayers` lacks the layer of a body with a twin acts on the
    // twin alone; with that layer, on the main body alone.
    return IsTwin(first) ? Spares(b, a) : IsTwin(second) ? Spares(a, b) : !Spares(a, b) && !Spares(b, a);
}

// The normal must point out of the platform, so PreSolve negates it for the second fixture.
bool LetsThrough(const Proxy& platform, Vec2 normal, bool isDeep) {
    const OneWayEffector* effector = platform.oneWay.Get();
    return effector && effector->IsEnabled() && (isDeep || !effector->Holds(normal));
}

/// Calls the components on the collider's object, then those on its body's.
template <class Call>
void VisitListeners(const Collider& collider, Hook hook, Call call) {
    const Proxy* proxy = Proxy::Of(collider);
    const Body* body = proxy && proxy->rig ? proxy->rig->body : collider.AttachedBody();
    // If the body sits on the collider's own object, the second entry is null, so no component is
    // called twice.
    for (SceneObject* object :
         {collider.object, body && body->object != collider.object ? body->object : nullptr}) {
        for (size_t i = 0; object && i < object->Components().size(); ++i) {
            Component& component = *object->Components()[i];
            if (component.GetComponentType().Overrides(hook) && component.IsAwake()) {
                Guard(component.GetHandle(), [&] { call(component); });
            }
        }
    }
}

}  // namespace

void Contacts::WakeRiders() {
    // As in carrying, the second round reaches whatever stands on a rider.
    for (int round = 0; round < 2; ++round) {
        // Pairs come in key order, not from the ground up: with B on A on a busy lift, A-B may
        // precede lift-A, and B then finds A busy only in the second round.
        for (const Pair& pair : _pairs) {
            for (int side = 0; side < 2 && !pair.isTrigger && !pair.isPassing; ++side) {
                Rig& rider = *pair.proxies[side]->rig;
                if (rider.IsResting() && rider.IsDynamic() && pair.proxies[1 - side]->rig->IsBusy()) {
                    rider.MarkBusy();
                }
            }
        }
    }
}

void Contacts::CarryRiders() {
    // The second round reaches whatever stands on a rider.
    for (int round = 0; round < 2; ++round) {
        for (Pair& pair : _pairs) {
            if (!pair.isTrigger && !pair.isPassing) {
                Rig& first = *pair.proxies[0]->rig;
                Rig& second = *pair.proxies[1]->rig;
                // In both calls the normal points towards the body passed first.
                Ride(first, second, pair.point, pair.normal);
                Ride(second, first, pair.point, -pair.normal);
                pair.ridesItself = RidesItself(first, second) || RidesItself(second, first);
            }
        }
    }
}

bool Contacts::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    const Proxy& a = FixtureSet::ProxyOf(*first);
    const Proxy& b = FixtureSet::ProxyOf(*second);
    return a.rig != b.rig && Service<PhysicsWorld>().layers.MetBy(a.layer).Contains(b.layer);
}

void Contacts::PreSolve(b2Contact* contact, const b2Manifold*) {
    Proxy& a = FixtureSet::ProxyOf(*contact->GetFixtureA());
    Proxy& b = FixtureSet::ProxyOf(*contact->GetFixtureB());
    if (!a.Meets(b) || !Acts(*contact->GetFixtureA(), *contact->GetFixtureB())) {
        // Box2D enables a contact again whenever it updates it, so a rejected one must be disabled
        // each time.
        contact->SetEnabled(false);
        return;
    }
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // A touching contact has one or two points. With one, `last` is 0 and the halved sum is that
    // point; with two, it is their middle.
    const int last = contact->GetManifold()->pointCount - 1;
    const Vec2 point = FromNative(manifold.points[0] + manifold.points[last]) / 2.f;
    const Vec2 normal = FromNative(manifold.normal);

    Pair& pair = FindOrAdd(a, b);
    // Of several contacts between the same two colliders, only the first in a step can count as
    // new, and none does once Enter has been told.
    const bool isNew = !std::exchange(pair.isSeen, true) && !pair.hasEntered;
    const bool isDeep =
        isNew && std::min(manifold.separations[0], manifold.separations[last]) < -deepestLanding;
    const bool slips = LetsThrough(a, normal, isDeep) || LetsThrough(b, -normal, isDeep);
    // Once set, this holds until the pair ends, so a body halfway through a platform is not caught
    // when the normal changes.
    pair.isPassing = pair.isPassing || (isNew && slips);
    if (slips || pair.isPassing) {
        contact->SetEnabled(false);
        return;
    }

    const Vec2 approach = b.rig->leaving.linear - a.rig->leaving.linear;
    // Box2D's normal runs from A to B, the pair's from its second to its first, and the pair is
    // ordered by id. If B is the first, `sense` is -1 and the two minus signs cancel.
    const float sense = pair.proxies[0] == &a ? 1 : -1;
    pair.point = point;
    pair.normal = -normal * sense;
    pair.relativeVelocity = approach * sense;

    contact->SetFriction(std::sqrt(std::max(0.f, a.collider.friction * b.collider.friction)));
    contact->SetRestitution(Clamp01(std::max({0.f, a.collider.bounciness, b.collider.bounciness})));
    const auto carried = [](const Rig& rig) { return rig.IsDynamic() ? Vec2(0) : rig.leaving.linear; };
    // Friction aims at this speed along the surface. With a platform as A moving right at 3, a
    // rider at rest and the normal (0, 1), Cross((-3, 0), (0, 1)) is -3, which is the whole slip,
    // so friction does not drag the rider.
    contact->SetTangentSpeed(pair.ridesItself ? Cross(carried(*b.rig) - carried(*a.rig), normal) : 0);
}

void Contacts::FindTriggers(Proxy& proxy, const ProxyIndex& index) {
    if (proxy.figure.IsEmpty()) {
        return;
    }
    index.VisitWithin(proxy.figure.LooseBounds(proxy.toWorld), [&](Proxy& other) {
        if ((proxy.isTrigger || other.isTrigger) && (proxy.rig->IsMobile() || other.rig->IsMobile()) &&
            proxy.Meets(other) && !Find(KeyOf(proxy, other)) && proxy.Reaches(other, overlapMargin)) {
            FindOrAdd(proxy, other).isSeen = true;
        }
    });
}

template <class Condition>
void Contacts::EndIf(Condition condition) {
    // Erasing this way keeps the order of the remaining pairs, on which the binary searches
    // depend.
    std::erase_if(_pairs, [&](const Pair& pair) {
        if (!condition(pair)) {
            return false;
        }
        --pair.proxies[0]->pairCount;
        --pair.proxies[1]->pairCount;
        // A pair that was never entered gets no exit. Tell reads the copy's colliders, not its
        // proxies, which therefore need not live on.
        if (pair.hasEntered && !Scenes::IsUnloading()) {
            _exits.push_back(pair);
        }
        return true;
    });
}

void Contacts::Review() {
    EndIf([](const Pair& pair) { return !Lasts(pair); });
    for (Pair& pair : _pairs) {
        pair.isSeen = false;
    }
}

bool Contacts::Lasts(const Pair& pair) {
    const Proxy& a = *pair.proxies[0];
    const Proxy& b = *pair.proxies[1];
    // The key holds the trigger flag, so a collider that turns into a trigger ends its solid pair
    // and can begin a new one.
    if (KeyOf(a, b) != pair.key || !a.Meets(b)) {
        return false;
    }
    if ((pair.isSeen && !pair.isPassing) || (!a.moved && !b.moved)) {
        return true;
    }
    return a.Reaches(b, pair.isTrigger || pair.isPassing ? triggerMargin : solidMargin);
}

void Contacts::Deliver() {
    DeliverExits();
    _due.clear();
    for (const Pair& pair : _pairs) {
        if (!pair.isPassing) {
            _due.push_back(pair.key);
        }
    }
    _isDelivering = true;
    for (const Key& key : _due) {
        // A call may end any pair, its own too; both sides of that one are still told.
        if (Pair* pair = Find(key)) {
            // The flag is set before the call, so that a pair ended by its own Enter still gets
            // its Exit.
            const Phase phase = std::exchange(pair->hasEntered, true) ? Phase::Stay : Phase::Enter;
            Tell(Pair(*pair), phase);
        }
    }
    _isDelivering = false;
    DeliverExits();
}

void Contacts::Forget(const Proxy& proxy) {
    if (proxy.pairCount > 0) {
        EndIf([&](const Pair& pair) { return pair.proxies[0] == &proxy || pair.proxies[1] == &proxy; });
    }
}

void Contacts::DeliverExits() {
    if (std::exchange(_isDelivering, true)) {
        return;
    }
    // A listener may add exits during the loop, hence the index and the copy: growth can move the
    // elements.
    for (size_t i = 0; i < _exits.size(); ++i) {
        Tell(Pair(_exits[i]), Phase::Exit);
    }
    _exits.clear();
    _isDelivering = false;
}

bool Contacts::AreTouching(const Proxy& a, const Proxy& b) const {
    const Key key = KeyOf(a, b);
    const auto found = std::ranges::lower_bound(_pairs, key, {}, &Pair::key);
    return found != _pairs.end() && found->key == key && !found->isPassing;
}

Contacts::Key Contacts::KeyOf(const Proxy& a, const Proxy& b) {
    return {std::min(a.id, b.id), std::max(a.id, b.id), a.isTrigger || b.isTrigger};
}

Contacts::Pair* Contacts::Find(const Key& key) {
    const auto found = std::ranges::lower_bound(_pairs, key, {}, &Pair::key);
    return found != _pairs.end() && found->key == key ? &*found : nullptr;
}

Contacts::Pair& Contacts::FindOrAdd(Proxy& a, Proxy& b) {
    if (b.id < a.id) {
        return FindOrAdd(b, a);
    }
    const Key key = KeyOf(a, b);
    if (Pair* found = Find(key)) {
        return *found;
    }
    ++a.pairCount;
    ++b.pairCount;
    return *_pairs.insert(std::ranges::lower_bound(_pairs, key, {}, &Pair::key),
                          {key, {a.collider, b.collider}, {&a, &b}, a.isTrigger || b.isTrigger});
}

void Contacts::Tell(const Pair& pair, Phase phase) {
    static constexpr std::array collisionCalls{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                               &Component::OnCollisionExit};
    static constexpr std::array triggerCalls{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                             &Component::OnTriggerExit};
    const int index = static_cast<int>(phase);
    // This needs the hooks of each kind to follow one another in the order of `Phase`.
    const Hook hook =
        Hook(static_cast<int>(pair.isTrigger ? Hook::TriggerEnter : Hook::CollisionEnter) + index);
    for (int side = 0; side < 2; ++side) {
        Collider& own = *pair.colliders[side];
        Collider& other = *pair.colliders[1 - side];
        const float sense = side == 0 ? 1 : -1;
        VisitListeners(own, hook, [&](Component& listener) {
            if (pair.isTrigger) {
                (listener.*triggerCalls[index])(other);
            } else {
                (listener.*collisionCalls[index])({other, own, *other.object, pair.point, pair.normal * sense,
                                                   pair.relativeVelocity * sense});
            }
        });
    }
}

}  // namespace engine
