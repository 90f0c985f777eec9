#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation/fixture_set.h"
#include "engine/physics/simulation/proxy_index.h"
#include "engine/scene/transform.h"

namespace engine {

class OneWayEffector;
class PhysicsWorld;
class Rig;

/// A running collider as the simulation knows it. What it says is true as of the world's last `Refresh`.
class Proxy final : TransformWatcher {
public:
    Collider& collider;
    const uint64_t id;  ///< Grows with age, and gives every list its order.
    Rig* rig = nullptr;
    Figure figure;  ///< In the rig's frame.
    Affine toWorld;
    Layer layer;
    bool isTrigger = false;
    Ref<OneWayEffector> oneWay;

    FixtureSet fixtures;
    FixtureSet twinFixtures;
    bool needsFitting = true;
    bool moved = false;  ///< Or changed otherwise, since triggers were last looked at.
    int pairCount = 0;

    explicit Proxy(Collider& collider);
    ~Proxy();
    /// Null for a collider that is not running.
    static Proxy* Of(const Collider& collider) { return collider._proxy.get(); }

    void MarkStale();
    void MarkReshaped();
    void Refresh();

    /// Whether it can block anything.
    bool IsSolid() const;
    /// Whether bodies and layers allow a contact between the two.
    bool Meets(const Proxy& other) const;
    bool Reaches(const Proxy& other, float margin) const;
    Vec2 ToLocal(Vec2 point) const { return toWorld.Inverse().Vector(point - toWorld.origin); }

private:
    void OnTransformChanged() override { MarkStale(); }
    void JoinRig();
    Affine MapToRig() const;
    void Retrace(const Affine& map);
    LayerMask Excluded() const;

    PhysicsWorld& _world;
    std::unique_ptr<Rig> _ownRig;  ///< For a collider without a Body.
    int _node = ProxyIndex::absent;
    Vec2 _placedAt{0};  ///< The centre of its bounds when it was last placed in the index.
    Affine _tracedMap;
    uint32_t _tracedVersion = 0;
    bool _stale = false;
    bool _reshaped = true;
    bool _faulty = false;
};

}  // namespace engine
