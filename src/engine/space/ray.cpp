/*
 * Turns a screen point into a ray, and finds the nearest collider on a ray. `Through` gives
 * parallel rays that start beside the camera's position. `Cast` meets each plate's tilted plane in
 * space, then turns the point back into flat coordinates for the 2D `OverlapPoint`.
 */
#include "engine/space/ray.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace engine {

Ray Ray::Through(const Camera& camera, Vec2 screen) {
    const Transform& eye = *camera.transform;
    const Rotation rotation = RotationOf(eye);
    // Undoes the camera's turn about z, since `rotation` applies it again.
    const Vec2 onFilm = Rotate(camera.ScreenToWorldPoint(screen) - Vec2(eye.Position()), -eye.Angle());
    return {eye.Position() + rotation * Vec3(onFilm, 0), rotation.forward};
}

Ray::Hit Ray::Cast(LayerMask layers, float distance) const {
    const Vec3 heading = Normalized(direction);
    Hit nearest;
    for (Collider* collider : FindAll<Collider>()) {
        if (!collider->IsRunning() || !layers.Contains(collider->object->GetLayer())) {
            continue;
        }
        const Transform& plate = *collider->transform;
        const Rotation rotation = RotationOf(plate);
        const float approach = glm::dot(heading, rotation.forward);
        // A heading parallel to the plate has no crossing; -1 fails the range check below.
        const float along =
            approach == 0 ? -1 : glm::dot(plate.Position() - origin, rotation.forward) / approach;
        if (along < 0 || along > distance) {
            continue;
        }
        const Vec3 point = origin + heading * along;
        const Vec2 onPlate = rotation.Inverse() * (point - plate.Position());
        // `Inverse` also took out the turn about z, which the flat test expects, so it is put
        // back.
        if (collider->OverlapPoint(Vec2(plate.Position()) + Rotate(onPlate, plate.Angle()))) {
            nearest = {collider, point};
            // Later plates must now be as near or nearer.
            distance = along;
        }
    }
    return nearest;
}

}  // namespace engine
