/*
 * Keeps the simulation's picture of a collider up to date. A change only marks the proxy stale and
 * queues it once; Refresh later settles which rig it belongs to, retraces the figure if needed,
 * places it in the index and queues it for the trigger search. Meets and Reaches answer from what
 * was stored then.
 */
#include "engine/physics/simulation/proxy.h"

#include "engine/core/log.h"
#include "engine/physics/one_way_effector.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Turning a body must not count as a change of shape, though it rounds differently.
bool Differs(const Affine& a, const Affine& b) {
    // The tolerance grows with length: 0.0001 for a vector of length 9. The negated comparison
    // makes NaN count as a difference.
    constexpr float rounding = 1e-5f;
    const auto differs = [](Vec2 u, Vec2 v) { return !(Distance(u, v) <= rounding * (1 + Length(u))); };
    return differs(a.x, b.x) || differs(a.y, b.y) || differs(a.origin, b.origin);
}

}  // namespace

Proxy::Proxy(Collider& collider)
    : collider(collider), id(Service<PhysicsWorld>().NextId()), _world(Service<PhysicsWorld>()) {
    collider.transform->AddWatcher(*this);
    MarkStale();
}

Proxy::~Proxy() {
    collider.transform->RemoveWatcher(*this);
    _world.contacts.Forget(*this);
    _world.index.Remove(_node);
    // An own rig is still alive here, since members are destroyed after this body has run.
    if (rig) {
        rig->Remove(*this);
    }
}

void Proxy::MarkStale() {
    if (!std::exchange(_stale, true)) {
        _world.NoteStale(collider);
    }
}

void Proxy::MarkReshaped() {
    _reshaped = true;
    MarkStale();
}

void Proxy::Refresh() {
    // The flag falls before the work, so a change made meanwhile queues the proxy again.
    if (!std::exchange(_stale, false)) {
        return;
    }
    // Reading the transform is what makes it tell of its next change.
    collider.transform->Matrix();
    // The rig must be settled first, because MapToRig climbs to its frame.
    JoinRig();
    const Affine map = MapToRig();
    if (layer != collider.object->GetLayer()) {
        layer = collider.object->GetLayer();
        rig->Unfit(*this);
    }
    isTrigger = collider.IsTrigger();
    oneWay = collider.GetComponent<OneWayEffector>();
    if (_reshaped || Differs(map, _tracedMap) || collider.ShapeVersion() != _tracedVersion) {
        Retrace(map);
    }
    toWorld = rig->FramePose().Map();
    if (figure.IsEmpty()) {
        _world.index.Remove(_node);
    } else {
        const Rect bounds = figure.LooseBounds(toWorld);
        // The exchange gives the travel since the last placing: from (1, 0) to (1.2, 0) it is
        // (0.2, 0). A first placing ignores it.
        _world.index.Place(_node, *this, bounds, bounds.Center() - std::exchange(_placedAt, bounds.Center()));
    }
    rig->MarkBusy();
    if (!std::exchange(moved, true)) {
        _world.NoteMoved(collider);
    }
}

void Proxy::JoinRig() {
    const Body* body = collider.AttachedBody();
    Rig* wanted = body ? Rig::Of(*body) : nullptr;
    if (!wanted) {
        if (!_ownRig) {
            _ownRig = std::make_unique<Rig>(*collider.transform, nullptr);
        }
        wanted = _ownRig.get();
    }
    if (wanted != rig) {
        if (rig) {
            rig->Remove(*this);
        }
        wanted->Add(*this);
    }
    // The own rig may go only now, as Remove above may still have needed it.
    if (rig != _ownRig.get()) {
        _ownRig.reset();
    }
}

// Made of local values, so that it stays the same wherever the body goes.
Affine Proxy::MapToRig() const {
    Affine map{.origin = collider.Offset()};
    // The rig's frame must be the collider's transform or one above it, or the climb would run
    // past the root.
    for (const Transform* below = collider.transform; below != &rig->frame; below = below->Parent()) {
        map = Affine::From(below->LocalPosition(), below->LocalAngle(), below->LocalScale()) * map;
    }
    // The frame's turn and place are left to the pose, but its scale goes into the figure: at 90
    // degrees and scale 2, the x axis (0, 2) turns back to (2, 0).
    const Affine& frame = rig->frame.Matrix();
    const float angle = rig->frame.Angle();
    return Affine{Rotate(frame.x, -angle), Rotate(frame.y, -angle)} * map;
}

void Proxy::Retrace(const Affine& map) {
    _reshaped = false;
    _tracedMap = map;
    _tracedVersion = collider.ShapeVersion();
    needsFitting = true;
    figure.Clear();
    collider.Trace(figure, map);

    // Things grow from nothing and shrink away; that is no fault.
    constexpr float vanishingScale = 0.1f;
    const bool faulty = figure.IsEmpty() && !(std::min(Length(map.x), Length(map.y)) < vanishingScale);
    // Logged once, and again only after a retrace that was not faulty.
    if (faulty && !_faulty) {
        Log::Error("{}: the shape is degenerate or too large, and is left out", collider.Label());
    }
    _faulty = faulty;
}

bool Proxy::IsSolid() const {
    return !isTrigger && !figure.IsEmpty() && _world.layers.MetBy(layer) != LayerMask();
}

bool Proxy::Meets(const Proxy& other) const {
    // One look-up serves both sides, as the layer table is symmetric; exclusions are each side's
    // own, so both are asked.
    return rig != other.rig && _world.layers.MetBy(layer).Contains(other.layer) &&
           !Excluded().Contains(other.layer) && !other.Excluded().Contains(layer);
}

bool Proxy::Reaches(const Proxy& other, float margin) const {
    const Affine inverse = toWorld.Inverse();
    const Affine map{inverse.Vector(other.toWorld.x), inverse.Vector(other.toWorld.y),
                     ToLocal(other.toWorld.origin)};
    return figure.Reaches(other.figure, map, margin);
}

LayerMask Proxy::Excluded() const {
    return collider.ExcludeLayers() | (rig->body ? rig->body->excludeLayers : LayerMask());
}

}  // namespace engine
