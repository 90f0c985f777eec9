#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

class Rig;

enum class BodyKind { Static, Kinematic, Dynamic };
REFLECT_ENUM(BodyKind, Static, Kinematic, Dynamic)

/// Moves its object, with the colliders on and below it, as one rigid thing. Its fields and its transform may
/// be changed at any time, also inside a contact call; the next physics step takes them up.
class Body final : public Component {
public:
    BodyKind kind = BodyKind::Dynamic;
    Vec2 velocity{0};           ///< A dynamic body goes at most 100 units a second.
    float angularVelocity = 0;  ///< Degrees a second.
    float gravityScale = 1;
    bool freezeRotation = false;  ///< Physics does not turn it; its transform still may.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useAutoMass = false;  ///< The mass is the solid colliders' area times their density.
    bool continuous =
        false;  ///< Never passes through dynamic bodies either; no body passes through the others.
    LayerMask excludeLayers;  ///< None of its colliders meets these layers.

    Body();
    ~Body() override;
    static void Describe(Type<Body>& type);
    void OnEnable() override;
    void OnDisable() override;

    bool IsKinematic() const { return kind == BodyKind::Kinematic; }
    /// False makes it dynamic.
    void SetKinematic(bool kinematic) { kind = kinematic ? BodyKind::Kinematic : BodyKind::Dynamic; }

    float Mass() const;
    /// Counts only without `useAutoMass`.
    void SetMass(float mass) { _mass = mass; }

    /// These push a dynamic body throughout the next physics step.
    void AddForce(Vec2 force);
    void AddForceAtPosition(Vec2 force, Vec2 position);
    /// Travels there during the next physics step, pushing and carrying what it meets.
    void MovePosition(Vec2 position);

    bool IsSleeping() const;

private:
    friend class Rig;

    float _mass = 1;
    std::unique_ptr<Rig> _rig;  ///< Only while it runs.
};

}  // namespace engine
