#pragma once

#include <optional>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/simulation/native.h"
#include "engine/scene/transform.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Proxy;

/// What moves as one: a Body with its colliders, or one collider without a Body. It keeps a transform and a
/// Box2D body in step, and between steps the transform and the Body's fields are the truth.
///
/// A step calls `Prepare`, `Launch` and, once Box2D has run, `Finish`. A Body's rig that lies still, where
/// another step would change nothing, comes to rest: steps pass it by until something stirs it.
class Rig final : private TransformWatcher {
public:
    struct Pose {
        Vec2 position{0};
        float angle = 0;

        Affine Map() const { return Affine::From(position, angle, Vec2(1)); }
        bool operator==(const Pose&) const = default;
    };
    struct Motion {
        Vec2 center{0};
        Vec2 linear{0};
        float angular = 0;  ///< Radians a second.

        Vec2 At(Vec2 point) const { return linear + Perpendicular(point - center) * angular; }
        bool operator==(const Motion&) const = default;
    };
    struct Weight {
        float mass = 0;
        Vec2 center{0};
        float inertia = 0;  ///< About the frame's origin.
        float area = 0;
    };

    Transform& frame;
    Body* const body;

    // Set by `Prepare`, for riding to adjust.
    Motion arriving;     ///< How it came into this step.
    Motion leaving;      ///< How it sets out.
    Vec2 lastTravel{0};  ///< Of its origin, in the step before.
    Vec2 shift{0};       ///< How far game code has moved a dynamic body since then,
    Vec2 keptShift{0};   ///< and how much of that will count.

    Rig(Transform& frame, Body* body);
    Rig(const Rig&) = delete;
    ~Rig();
    /// Null for a body that is not running.
    static Rig* Of(const Body& body) { return body._rig.get(); }

    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    /// Takes the proxy's fixtures away until the next step.
    void Unfit(Proxy& proxy);
    /// A rig without a Body takes part in steps only after this, and a resting one again.
    void MarkBusy();
    bool IsBusy() const { return _isBusy; }
    bool IsResting() const { return _restIndex >= 0; }
    /// Whether Box2D has this body awake. Box2D wakes what an awake body meets, or is joined to, without a
    /// word; a static body's flag says nothing.
    static bool IsAwake(const b2Body& native) {
        return native.GetType() != b2_staticBody && native.IsAwake();
    }

    void AddForce(Vec2 force, float torque);
    void SetDestination(Vec2 position);

    void Prepare();
    void Launch();
    void Finish();
    /// Puts a dynamic body back where the step left it, after a parent has moved. False if it was there.
    bool Restore();
    /// True, and no longer busy, if it has come to rest: without a Body when it stops, and with one when a
    /// step has changed nothing.
    bool Settle();

    bool IsDynamic() const { return body && body->kind == BodyKind::Dynamic; }
    /// Anything but static and never moved.
    bool IsMobile() const { return _hasMoved || (body && body->kind != BodyKind::Static); }
    Pose FramePose() const;
    Weight Weigh() const;
    Vec2 CenterOfMass() const;
    /// What gravity and forces do to a dynamic body in this step.
    Vec2 Acceleration() const;
    /// The layers to which some collider of it sends no force.
    LayerMask WithheldLayers() const;

    b2Body* Native() const { return _native; }
    /// A kinematic copy, which the colliders meet that must not push this body.
    b2Body* Twin() const { return _twin; }

    /// What a step takes from a collider that game code may change in place.
    struct StillCollider {
        const Collider* collider = nullptr;
        float density = 0;
        LayerMask forceSendLayers;

        static StillCollider Of(const Collider& collider);
        bool operator==(const StillCollider&) const = default;
    };
    /// What a step takes from the Body and its first two colliders, which a resting rig is checked against.
    struct Still {
        BodyKind kind = BodyKind::Dynamic;
        Vec2 velocity{0};
        float angularVelocity = 0;
        float gravityScale = 0;
        float drag = 0;
        float angularDrag = 0;
        float mass = 0;
        bool freezeRotation = false;
        bool useAutoMass = false;
        bool continuous = false;
        LayerMask excludeLayers;
        StillCollider first;
        StillCollider second;  ///< Without a collider if there is none.

        static Still Of(const Body& body, const Collider& first, const Collider* second);
        bool operator==(const Still&) const = default;
    };

    Still StillOf() const;
    /// Whether game code has changed any collider after the second since it came to rest.
    bool AreOthersChanged() const;

private:
    friend class PhysicsWorld;

    void OnTransformChanged() override;
    bool CanRest() const;
    void FitBody(Pose pose);
    void FitFixtures();
    void PrepareDynamic(Pose pose);
    void PrepareDriven(Pose pose);
    void Place(Vec2 position, float degrees);
    void WakeNeighbours();
    void DropTwin();
    void Publish(Pose pose);

    PhysicsWorld& _world;
    std::vector<Proxy*> _proxies;
    b2Body* _native = nullptr;
    b2Body* _twin = nullptr;
    Pose _pose;  ///< The frame's, when it and the Box2D body last agreed.
    Pose _goal;  ///< Where the step takes it.
    std::optional<Vec2> _destination;
    Vec2 _force{0};
    float _torque = 0;
    LayerMask _excludeLayers;
    std::vector<StillCollider> _others;  ///< As they were when it came to rest.
    int _restIndex = -1;                 ///< In the world's resting rigs.
    bool _isBusy = false;
    bool _isPrepared = false;  ///< In this step.
    bool _isPlaced = false;
    bool _hasMoved = false;
};

}  // namespace engine
