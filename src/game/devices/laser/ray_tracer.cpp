/*
 * Follows a beam from one raycast hit to the next and records a vertex at each. Trace repeats
 * EmissionRaycastHit, which casts, shortens the remaining length and hands the hit to a handler
 * for its layer. The handler may turn the beam or change the mask and the inside state, which in
 * turn decide what the next cast can meet. A changer starts a nested trace of its own during the
 * walk, while burnt drops are damaged after it.
 */
#include "game/devices/laser/ray_tracer.h"

#include "engine/physics/physics.h"
#include "game/devices/laser/ray_change.h"
#include "game/devices/laser/ray_control.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float outOfWater = 1.33f;
// Refract takes the index of the side left over that of the side entered, so entering water gives
// about 0.75.
constexpr float intoWater = 1 / outOfWater;
constexpr float reflectionGap = 0.1f;  ///< A beam turns this far before a mirror.

bool IsOn(const Collider& collider, Layer layer) {
    return collider.object->GetLayer() == layer;
}

}  // namespace

void RayTracer::Trace(const Beam& beam, Source source, std::vector<Vec2>& points) {
    RayTracer tracer(beam, source, points);
    points.push_back(beam.origin);
    while (tracer._beam.reflectionsRemaining > 0 && tracer.EmissionRaycastHit()) {
    }
    // Damage shrinks or kills a drop, so it waits until the beam has found its way out of it.
    for (PlayerFSM* drop : tracer._burnt) {
        drop->PlayerDamage(1);
    }
}

Vec2 RayTracer::Refract(Vec2 incoming, Vec2 normal, float ratio) {
    incoming = Normalized(incoming);
    normal = Normalized(normal);
    const float cosine = Dot(incoming, normal);
    // The normal faces the beam, so cosine is negative, and k is the squared cosine of the angle
    // on the far side. Leaving water at 60 degrees gives 1 - 1.77 * 0.75, about -0.33: total
    // internal reflection, returned as zero.
    const float k = 1 - ratio * ratio * (1 - cosine * cosine);
    return k > 0 ? ratio * incoming - (ratio * cosine + std::sqrt(k)) * normal : Vec2(0);
}

RayTracer::RayTracer(const Beam& beam, Source source, std::vector<Vec2>& points)
    : _beam(beam), _source(source), _points(points), _isInChanger(source == Source::Changer) {}

RaycastHit RayTracer::Cast() const {
    // The beam must not meet again what it is already inside, so that layer gives way to the exits
    // on "Air". In a pool, "Water" leaves the mask.
    LayerMask mask = _beam.mask;
    for (const auto& [isInside, entry] :
         {std::pair{_insideDrop != nullptr, "Player"}, {_isInWater, "Water"}, {_isInChanger, "Ground"}}) {
        if (isInside) {
            mask = mask.Without(entry).With("Air");
        }
    }
    return Physics::Raycast(_beam.origin, _beam.direction, _beam.distance, mask, Triggers::Hit,
                            [this](const Collider& collider) { return Sees(collider); });
}

bool RayTracer::Sees(const Collider& collider) const {
    // Only the exits of what the beam is inside count: a beam in a pool does not leave it at a drop's edge.
    if (IsOn(collider, "Air")) {
        if (const auto* drop = collider.GetComponentInParent<PlayerFSM>()) {
            return drop == _insideDrop;
        }
        return collider.HasTag("RayChange") ? _isInChanger : _isInWater;
    }
    // Other triggers only sense, and cannot be seen.
    return !collider.IsTrigger() || IsOn(collider, "Water") || collider.HasTag("RayControl") ||
           collider.HasTag("RayChange") || collider.HasTag("RayReflect");
}

bool RayTracer::EmissionRaycastHit() {
    const RaycastHit hit = Cast();
    if (!hit) {
        _points.push_back(_beam.origin + _beam.direction * _beam.distance);
        return false;
    }
    _points.push_back(hit.point);
    _beam.origin = hit.point;
    // This comes before the handlers because a changer is given the remaining length: a hit at 12
    // of 50 units leaves 38.
    _beam.distance -= hit.distance;

    const Collider& collider = *hit.collider;
    if (IsOn(collider, "Ground")) {
        return MeetGround(hit);
    }
    if (IsOn(collider, "Player")) {
        return MeetDrop(hit);
    }
    if (IsOn(collider, "Water")) {
        _isInWater = true;
        return Bend(hit.normal, intoWater);
    }
    return IsOn(collider, "Air") && MeetExit(hit);
}

bool RayTracer::MeetGround(const RaycastHit& hit) {
    const Collider& collider = *hit.collider;
    if (collider.HasTag("RayReflect")) {
        return Reflect(hit.normal);
    }
    // Mirrors are handled above, so warning beams reflect too, but they stop here without reaching
    // a receiver or changer.
    if (!IsReal(_beam.type)) {
        return false;
    }
    if (collider.HasTag("RayControl")) {
        if (auto* receiver = collider.GetComponentInParent<RayControl>()) {
            receiver->GetRay(_beam.type);
        }
    } else if (collider.HasTag("RayChange")) {
        if (auto* changer = collider.GetComponentInParent<RayChange>()) {
            // A changer's beam has paid for this segment at its own exit.
            const int cost = _source == Source::Emitter ? 1 : 0;
            changer->GetRay(_beam.type, hit.point, _beam.distance, _beam.direction,
                            _beam.reflectionsRemaining - cost);
        }
    }
    // A beam that a changer took also ends here, since its continuation goes into the changer's
    // own points.
    return false;
}

bool RayTracer::MeetDrop(const RaycastHit& hit) {
    auto* drop = hit.collider->GetComponent<PlayerFSM>();
    // The drop's state is looked at later, so gas and ice are listed as well as water.
    if (drop && _beam.type == RayType::Red) {
        _burnt.push_back(drop);
    }
    if (!drop || drop->Is(StateType::Gas)) {
        // Passing through costs no segment. Were the layer still in the mask, the next cast could
        // hit the same gas again and the loop might not end.
        _beam.mask = _beam.mask.Without("Player");
        return true;
    }
    if (drop->Is(StateType::Ice)) {
        return Reflect(hit.normal);
    }
    _insideDrop = drop;
    return Bend(hit.normal, intoWater);
}

bool RayTracer::MeetExit(const RaycastHit& hit) {
    // Sees admits only the exit of the drop that the beam is in, so _insideDrop is set here. Seen
    // from inside, the normal that faces the beam points to the centre.
    if (hit.collider->GetComponentInParent<PlayerFSM>()) {
        // The edge is a polygon around a round drop. Its facets would make the beam leap as the drop moves.
        const Vec2 centre = std::exchange(_insideDrop, nullptr)->GetPlayerPos();
        return Bend(centre - hit.point, outOfWater);
    }
    if (hit.collider->HasTag("RayChange")) {
        _isInChanger = false;
        --_beam.reflectionsRemaining;
        return true;
    }
    _isInWater = false;
    return Bend(hit.normal, outOfWater);
}

bool RayTracer::Reflect(Vec2 normal) {
    // Stepping back keeps the next cast from starting on the mirror. The recorded vertex moves
    // too, so that the drawn line matches the path.
    _beam.origin -= reflectionGap * _beam.direction;
    _points.back() = _beam.origin;
    _beam.direction = Normalized(glm::reflect(_beam.direction, Normalized(normal)));
    --_beam.reflectionsRemaining;
    return true;
}

bool RayTracer::Bend(Vec2 normal, float ratio) {
    _beam.direction = Refract(_beam.direction, normal, ratio);
    --_beam.reflectionsRemaining;
    // Refract gives zero for a beam that cannot get through, and the trace then ends at this
    // vertex.
    return _beam.direction != Vec2(0);
}
