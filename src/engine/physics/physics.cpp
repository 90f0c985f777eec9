/*
 * Answers ray and overlap queries in two stages: the world's index finds proxies by their loose
 * bounds, then each wanted one has its figure tested in its own space. IsAnyNear stops after the
 * first stage. The ray queries share VisitHits and the circle queries VisitOverlaps, differing in
 * what their visitors keep. The world is refreshed before each search, so that moved transforms
 * count.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

bool IsWanted(const Proxy& proxy, LayerMask layers, Triggers triggers) {
    return layers.Contains(proxy.layer) && (triggers == Triggers::Hit || !proxy.isTrigger);
}

bool IsNearer(const RaycastHit& a, const RaycastHit& b) {
    // Equal distances are settled by id, so the result does not hang on the order in which the
    // index visits: of two hits at 3 with ids 4 and 9, the one with id 4 comes first.
    return std::pair(a.distance, Proxy::Of(*a.collider)->id) <
           std::pair(b.distance, Proxy::Of(*b.collider)->id);
}

bool IsInFront(const Collider* a, const Collider* b) {
    return std::pair(a->transform->Position().z, Proxy::Of(*a)->id) <
           std::pair(b->transform->Position().z, Proxy::Of(*b)->id);
}

/// `visit` gives the distance beyond which it wants no more hits.
template <class Visit>
void VisitHits(Vec2 origin, Vec2 direction, float distance, LayerMask layers, Triggers triggers,
               Visit visit) {
    constexpr float shortestRay = 0.001f;
    direction = Normalized(direction);
    // Makes the default infinite distance finite, as the end point below could not be computed
    // otherwise.
    distance = std::min(distance, Figure::farthest);
    const Vec2 end = origin + direction * distance;
    // The sign needs its own test: a distance of -5 would put the end 5 units behind the origin,
    // which the length test alone lets through.
    if (!IsFinite(end) || distance < 0 || Distance(origin, end) < shortestRay) {
        return;
    }
    PhysicsWorld& world = Service<PhysicsWorld>();
    world.Refresh();
    // A shape's box is loose around it, so one at the same distance as the nearest is not left out.
    constexpr float slack = 0.01f;
    // The part of the ray still of interest, as a fraction of its length. On a ray of 10, a
    // nearest hit at 4 lowers it to (4 + 0.01) / 10 = 0.401. It never grows again.
    float wanted = 1;
    world.index.VisitAlong(origin, end, [&](const Proxy& proxy) {
        if (!IsWanted(proxy, layers, triggers)) {
            return wanted;
        }
        const Vec2 localDirection = proxy.toWorld.Inverse().Vector(direction);
        if (const auto hit = proxy.figure.Raycast(proxy.ToLocal(origin), localDirection, distance)) {
            const float farthest = visit(RaycastHit{&proxy.collider, origin + direction * hit->distance,
                                                    proxy.toWorld.Vector(hit->normal), hit->distance});
            wanted = std::min(wanted, (farthest + slack) / distance);
        }
        return wanted;
    });
}

template <class Visit>
void VisitOverlaps(Vec2 center, float radius, LayerMask layers, Triggers triggers, Visit visit) {
    // Written as a negation so that NaN is refused along with negative values. Zero passes, since
    // the point queries use it.
    if (!IsFinite(center) || !(radius >= 0)) {
        return;
    }
    PhysicsWorld& world = Service<PhysicsWorld>();
    world.Refresh();
    world.index.VisitWithin(Rect{center, center}.Grown(radius), [&](const Proxy& proxy) {
        // The box searched is larger than the circle, with corners about 1.41 away for a radius of
        // 1, so the figure has the last word.
        if (IsWanted(proxy, layers, triggers) && proxy.figure.Reaches(proxy.ToLocal(center), radius)) {
            visit(&proxy.collider);
        }
    });
}

}  // namespace

bool Physics::IsAnyNear(const Rect& area, LayerMask layers, Triggers triggers) {
    if (!IsFinite(area.min) || !IsFinite(area.max)) {
        // A false answer promises that nothing can be hit there. For an area that is not finite no
        // search can show that, so the answer is true.
        return true;
    }
    PhysicsWorld& world = Service<PhysicsWorld>();
    world.Refresh();
    return world.index.IsAnyWithin(area,
                                   [&](const Proxy& proxy) { return IsWanted(proxy, layers, triggers); });
}

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers,
                            Triggers triggers) {
    RaycastHit nearest;
    VisitHits(origin, direction, distance, layers, triggers, [&](const RaycastHit& hit) {
        if (!nearest || IsNearer(hit, nearest)) {
            nearest = hit;
        }
        return nearest.distance;
    });
    return nearest;
}

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers, Triggers triggers,
                            const std::function<bool(const Collider&)>& accepts) {
    RaycastHit nearest;
    VisitHits(origin, direction, distance, layers, triggers, [&](const RaycastHit& hit) {
        // The caller's test runs last, and only for hits that would become the nearest. It may
        // therefore be asked about a collider that a nearer one replaces later.
        if ((!nearest || IsNearer(hit, nearest)) && accepts(*hit.collider)) {
            nearest = hit;
        }
        // Until a hit is accepted the whole ray stays open, because a refused collider may have an
        // accepted one behind it.
        return nearest ? nearest.distance : Figure::farthest;
    });
    return nearest;
}

void Physics::RaycastAll(std::vector<RaycastHit>& found, Vec2 origin, Vec2 direction, float distance,
                         LayerMask layers, Triggers triggers) {
    found.clear();
    VisitHits(origin, direction, distance, layers, triggers, [&](const RaycastHit& hit) {
        found.push_back(hit);
        // Keeps the ray at full length: distance is at most Figure::farthest, so the fraction
        // worked out from it is above 1 and changes nothing.
        return Figure::farthest;
    });
    std::ranges::sort(found, IsNearer);
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers, Triggers triggers) {
    Collider* first = nullptr;
    VisitOverlaps(center, radius, layers, triggers, [&](Collider* collider) {
        if (!first || IsInFront(collider, first)) {
            first = collider;
        }
    });
    return first;
}

void Physics::OverlapCircleAll(std::vector<Collider*>& found, Vec2 center, float radius, LayerMask layers,
                               Triggers triggers) {
    found.clear();
    VisitOverlaps(center, radius, layers, triggers, [&](Collider* collider) { found.push_back(collider); });
    // The index visits in no order that callers may rely on, so the list is put in order of z,
    // then id.
    std::ranges::sort(found, IsInFront);
}

}  // namespace engine
