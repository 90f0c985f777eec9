#pragma once

#include "engine/physics/simulation/contacts.h"
#include "engine/physics/simulation/layer_matrix.h"
#include "engine/physics/simulation/rig.h"

namespace engine {

class Pivot;

/// The run's simulation: `Service<PhysicsWorld>()`. Box2D solves the solid contacts and the joints. Triggers
/// and queries use an index of the engine's own, which follows the transforms between steps too.
class PhysicsWorld {
public:
    static constexpr int velocityIterations = 8;
    static constexpr int positionIterations = 3;

    const LayerMatrix layers;
    ProxyIndex index;
    Contacts contacts;
    b2World native;
    b2Body* ground = nullptr;  ///< What hinges to the world hold on to.
    /// A Body's rig that lies still: a step only asks whether anything has stirred it.
    struct Resting {
        Rig* rig = nullptr;
        b2Body* native = nullptr;
        const Body* body = nullptr;
        Rig::Still still;
        bool hasOthers = false;  ///< Colliders after the second.
    };

    std::vector<Rig*> busyRigs;  ///< Those that steps visit.
    std::vector<Resting> restingRigs;
    std::vector<Pivot*> pivots;
    LayerMask withheldLayers;  ///< Those that some collider has not sent force to; bodies on them get twins.

    PhysicsWorld();

    /// Brings the proxies up to date with their colliders and transforms. It costs only for those that
    /// changed.
    void Refresh();

    uint64_t NextId() { return ++_lastId; }
    void NoteStale(Collider& collider) { _stale.emplace_back(collider); }
    void NoteMoved(Collider& collider) { _moved.emplace_back(collider); }
    void DestroyBody(b2Body& body);

    // For the rigs themselves.
    void Rest(Rig& rig);
    /// A resting rig takes part in the step under way, from its next stage on, or else the next step.
    void Wake(Rig& rig);
    void Forget(Rig& rig);

private:
    void Step();
    void Solve();
    void FindContacts();
    void Unrest(Rig& rig);
    template <class Condition>
    void WakeIf(Condition condition);
    /// Joins the rigs woken meanwhile to the busy ones, and gives their index there.
    size_t TakeWoken();

    std::vector<Ref<Collider>> _stale;
    std::vector<Ref<Collider>> _moved;
    std::vector<Rig*> _woken;
    uint64_t _lastId = 0;
};

}  // namespace engine
