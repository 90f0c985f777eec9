#pragma once

#include "engine/scene/component.h"

/// The little of the third dimension that the general utilities need. Nothing is drawn in perspective.
namespace engine {

/// An orientation in space. Euler angles are degrees, applied about z, then x, then y.
struct Rotation {
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};

    static Rotation FromEuler(Vec3 degrees);
    /// Faces along `direction`, as upright as it can. Without a direction it is no turn.
    static Rotation LookingAlong(Vec3 direction);

    /// Each in [0, 360).
    Vec3 Euler() const;
    Rotation Inverse() const;
    Vec3 operator*(Vec3 v) const { return right * v.x + up * v.y + forward * v.z; }
    Rotation operator*(const Rotation& inner) const {
        return {*this * inner.right, *this * inner.up, *this * inner.forward};
    }
};

/// An object's local angles about x and y; its transform holds the one about z. `SetRotation` adds it when
/// needed.
class Tilt final : public Component {
public:
    Vec2 angles{0};

    static void Describe(Type<Tilt>& type);
};

/// In the world.
Rotation RotationOf(const Transform& transform);
void SetRotation(Transform& transform, const Rotation& rotation);

}  // namespace engine
