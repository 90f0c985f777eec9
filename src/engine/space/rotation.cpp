/*
 * Converts between Euler angles, axes and the angles stored on objects. An object's z angle lives
 * in its transform, and x and y in an optional `Tilt`. `RotationOf` multiplies the local rotations
 * along the parent chain; `SetRotation` takes the parent's share out and splits the rest between
 * those two places.
 */
#include "engine/space/rotation.h"

#include "engine/scene/scene_object.h"

namespace engine {

Rotation Rotation::FromEuler(Vec3 degrees) {
    const Vec2 x = Direction(degrees.x);
    const Vec2 y = Direction(degrees.y);
    const Vec2 z = Direction(degrees.z);
    return Rotation{{y.x, 0, -y.y}, {0, 1, 0}, {y.y, 0, y.x}} *
           Rotation{{1, 0, 0}, {0, x.x, x.y}, {0, -x.y, x.x}} *
           Rotation{{z.x, z.y, 0}, {-z.y, z.x, 0}, {0, 0, 1}};
}

Rotation Rotation::LookingAlong(Vec3 direction) {
    // A positive x angle tips forward down, hence the minus: straight up gives x = -90.
    return FromEuler({-AngleOf({Length(Vec2(direction.x, direction.z)), direction.y}),
                      AngleOf({direction.z, direction.x}), 0});
}

Vec3 Rotation::Euler() const {
    const float level = Length(Vec2(forward.x, forward.z));
    // Looking straight up or down, the other two angles turn about one axis, and y takes it all.
    const bool isVertical = level < 1e-5f;
    // For example, x 90, y 30, z 10 reads back as 90, 20, 0, which is the same orientation.
    const float y = isVertical ? AngleOf({right.x, -right.z}) : AngleOf({forward.z, forward.x});
    const float z = isVertical ? 0 : AngleOf({up.y, right.y});
    return {NormalizeAngle(-AngleOf({level, forward.y})), NormalizeAngle(y), NormalizeAngle(z)};
}

Rotation Rotation::Inverse() const {
    // The transpose undoes the turn only while the axes are perpendicular and of unit length.
    return {{right.x, up.x, forward.x}, {right.y, up.y, forward.y}, {right.z, up.z, forward.z}};
}

void Tilt::Describe(Type<Tilt>& type) {
    REFLECT(type, angles);
}

Rotation RotationOf(const Transform& transform) {
    const Tilt* tilt = transform.GetComponent<Tilt>();
    const Rotation local = Rotation::FromEuler(Vec3(tilt ? tilt->angles : Vec2(0), transform.LocalAngle()));
    return transform.Parent() ? RotationOf(*transform.Parent()) * local : local;
}

void SetRotation(Transform& transform, const Rotation& rotation) {
    const Vec3 local =
        (transform.Parent() ? RotationOf(*transform.Parent()).Inverse() * rotation : rotation).Euler();
    transform.SetLocalAngle(local.z);
    // An existing `Tilt` is overwritten even with zeros, or its old angles would stay in effect.
    if (Tilt* tilt = transform.GetComponent<Tilt>()) {
        tilt->angles = local;
    } else if (Vec2(local) != Vec2(0)) {
        transform.object->AddComponent<Tilt>().angles = local;
    }
}

}  // namespace engine
