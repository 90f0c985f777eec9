#pragma once

#include <array>
#include <vector>

#include "engine/physics/simulation/proxy.h"

namespace engine {

/// Knows which pairs of colliders touch, and tells their components. A pair lasts for as long as its two
/// shapes stay together, whatever happens to Box2D's bodies, fixtures and contacts meanwhile.
class Contacts final : public b2ContactListener, public b2ContactFilter {
public:
    /// Before the rigs' `Prepare`: resting riders on a busy support, which may carry them.
    void WakeRiders();
    /// Between the rigs' `Prepare` and `Launch`.
    void CarryRiders();
    /// After the step, for each collider that has moved.
    void FindTriggers(Proxy& proxy, const ProxyIndex& index);
    /// Then ends the pairs that have come apart.
    void Review();
    void Deliver();

    /// Ends the pairs of a collider that stops running; `DeliverExits` tells of it, after any delivery under
    /// way.
    void Forget(const Proxy& proxy);
    void DeliverExits();

    bool AreTouching(const Proxy& a, const Proxy& b) const;

private:
    using Key = std::tuple<uint64_t, uint64_t, bool>;

    struct Pair {
        Key key;
        std::array<Ref<Collider>, 2> colliders;  ///< The older first.
        std::array<Proxy*, 2> proxies{};
        bool isTrigger = false;
        bool isPassing = false;  ///< Through a one-way platform; nobody is told.
        bool isSeen = false;     ///< Found touching in this step.
        bool hasEntered = false;
        bool ridesItself = false;  ///< Game code moves one along with the other, so friction must not.
        Vec2 point{0};
        Vec2 normal{0};            ///< From the second to the first.
        Vec2 relativeVelocity{0};  ///< The second's less the first's.
    };

    enum class Phase { Enter, Stay, Exit };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    static Key KeyOf(const Proxy& a, const Proxy& b);
    Pair* Find(const Key& key);
    Pair& FindOrAdd(Proxy& a, Proxy& b);
    static bool Lasts(const Pair& pair);
    template <class Condition>
    void EndIf(Condition condition);
    static void Tell(const Pair& pair, Phase phase);

    std::vector<Pair> _pairs;  ///< In the order of their keys.
    std::vector<Pair> _exits;
    std::vector<Key> _due;
    bool _isDelivering = false;
};

}  // namespace engine
