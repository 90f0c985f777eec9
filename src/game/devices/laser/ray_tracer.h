#pragma once

#include "game/core/prelude.h"
#include "game/devices/laser/ray_type.h"

namespace engine {
struct RaycastHit;
}

class PlayerFSM;

/// Follows one beam through the level: off mirrors and ice, into and out of water and water drops, through
/// gas, and up to a wall, a receiver or a changer. It hurts, lights and hands over as it goes.
///
/// A beam leaves a drop, a pool or a changer at a closed edge on "Air" that lies on or just outside it.
class RayTracer {
public:
    static constexpr int mostSegments = 15;

    /// What is left of a beam.
    struct Beam {
        RayType type = RayType::None;
        Vec2 origin{0};
        Vec2 direction{0};
        float distance = 0;
        int reflectionsRemaining = mostSegments;
        LayerMask mask;
    };

    enum class Source { Emitter, Changer };

    /// Appends the beam's origin and its further vertices to `points`. A changer's beam starts inside it.
    static void Trace(const Beam& beam, Source source, std::vector<Vec2>& points);
    /// By Snell's law, for a normal that faces the beam. Zero where the beam cannot get through.
    static Vec2 Refract(Vec2 incoming, Vec2 normal, float ratio);

private:
    RayTracer(const Beam& beam, Source source, std::vector<Vec2>& points);

    RaycastHit Cast() const;
    bool Sees(const Collider& collider) const;
    /// These return whether the beam goes on.
    bool EmissionRaycastHit();
    bool MeetGround(const RaycastHit& hit);
    bool MeetDrop(const RaycastHit& hit);
    bool MeetExit(const RaycastHit& hit);
    bool Reflect(Vec2 normal);
    bool Bend(Vec2 normal, float ratio);

    Beam _beam;
    Source _source;
    std::vector<Vec2>& _points;
    const PlayerFSM* _insideDrop = nullptr;
    bool _isInWater = false;
    bool _isInChanger = false;
    std::vector<PlayerFSM*> _burnt;
};
