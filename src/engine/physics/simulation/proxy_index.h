#pragma once

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/physics/simulation/native.h"

namespace engine {

class Proxy;

/// Finds colliders by place. It may offer some that are only near.
class ProxyIndex {
public:
    static constexpr int absent = b2_nullNode;

    /// `travel` is how far it has moved since it was last placed. A collider that keeps moving is given room
    /// ahead of it, so that it is taken out and put back less often; one that jumps far is given none.
    void Place(int& node, Proxy& proxy, const Rect& bounds, Vec2 travel) {
        constexpr float farthestStride = 0.5f;
        if (node == absent) {
            node = _tree.CreateProxy(ToBox(bounds), &proxy);
        } else {
            _tree.MoveProxy(node, ToBox(bounds),
                            Length(travel) < farthestStride ? ToNative(travel) : b2Vec2(0, 0));
        }
    }

    void Remove(int& node) {
        if (node != absent) {
            _tree.DestroyProxy(std::exchange(node, absent));
        }
    }

    template <class Visit>
    void VisitWithin(const Rect& area, Visit visit) const {
        Visitor<Visit> visitor{_tree, visit};
        _tree.Query(&visitor, ToBox(area));
    }

    /// Whether `accept` takes any of those within the area; it stops at the first.
    template <class Accept>
    bool IsAnyWithin(const Rect& area, Accept accept) const {
        Finder<Accept> finder{_tree, accept};
        _tree.Query(&finder, ToBox(area));
        return finder.found;
    }

    /// The two points must differ. `visit` gives the share of the way, from 0 to 1, that it still wants
    /// searched; those that lie wholly beyond it may be left out.
    template <class Visit>
    void VisitAlong(Vec2 from, Vec2 to, Visit visit) const {
        Caster<Visit> caster{_tree, visit};
        _tree.RayCast(&caster, {ToNative(from), ToNative(to), 1});
    }

private:
    template <class Visit>
    struct Visitor {
        const b2DynamicTree& tree;
        Visit& visit;

        bool QueryCallback(int node) {
            visit(*static_cast<Proxy*>(tree.GetUserData(node)));
            return true;
        }
    };

    template <class Visit>
    struct Caster {
        const b2DynamicTree& tree;
        Visit& visit;

        float RayCastCallback(const b2RayCastInput& ray, int node) {
            const float wanted = visit(*static_cast<Proxy*>(tree.GetUserData(node)));
            // Box2D takes what this gives as the new length, and stops at 0.
            return std::max(std::min(wanted, ray.maxFraction), std::numeric_limits<float>::min());
        }
    };

    template <class Accept>
    struct Finder {
        const b2DynamicTree& tree;
        Accept& accept;
        bool found = false;

        bool QueryCallback(int node) {
            found = accept(*static_cast<const Proxy*>(tree.GetUserData(node)));
            return !found;
        }
    };

    static b2AABB ToBox(const Rect& rect) { return {ToNative(rect.min), ToNative(rect.max)}; }

    b2DynamicTree _tree;
};

}  // namespace engine
