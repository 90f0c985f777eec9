/*
 * Adjusts objects frame by frame: swaps pictures on what blocks a view, slides at the screen's
 * edges and cancels a parent's turning. CameraPathTransparent keeps the replaced pictures between
 * frames, and UnInheritRotation its last correction, which LateUpdate takes off and the next
 * Update adds back.
 */
#include "game/util/camera_behaviours.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/application.h"
#include "engine/space/ray.h"
#include "engine/ui/event_system.h"

namespace util::camera {

void CameraPathTransparent::Describe(Type<CameraPathTransparent>& type) {
    REFLECT(type, target, transparentMat);
}

void CameraPathTransparent::Update() {
    const Vec3 way = target->Position() - transform->Position();
    // The ray ends at the target, so meshes behind it are not touched.
    if (const Ray::Hit hit = Ray{transform->Position(), way}.Cast({"Occluder"}, Length(way))) {
        // emplace succeeds only for a mesh not yet in the map; otherwise the next frame would save
        // transparentMat as the mesh's own picture.
        if (auto* mesh = hit.collider->GetComponent<MeshRenderer>();
            mesh && _ownMaterials.emplace(mesh, mesh->sprite).second) {
            mesh->sprite = transparentMat;
        }
        return;
    }
    // Reached only when nothing blocks the view. The exchange empties the map, so the next
    // obstruction saves its picture afresh.
    for (const auto& [mesh, material] : std::exchange(_ownMaterials, {})) {
        if (mesh) {
            mesh->sprite = material;
        }
    }
}

void FixedRotation::Describe(Type<FixedRotation>& type) {
    REFLECT(type, useRotationEuler, rotationEuler);
}

void MoveCameraOnEdge::Describe(Type<MoveCameraOnEdge>& type) {
    REFLECT(type, speed, boundary);
}

void MoveCameraOnEdge::Update() {
    const std::optional<Vec2> mouse = Input::HoverPosition();
    if (!mouse || !App().hasFocus || EventSystem::IsPointerOverInterface()) {
        return;
    }
    // Gives 1 in the upper margin, -1 in the lower and 0 between: on a width of 1920 with boundary
    // 50, x = 1900 gives 1, 20 gives -1 and 960 gives 0.
    const auto push = [&](int axis) {
        return ((*mouse)[axis] > static_cast<float>(App().screenSize[axis]) - boundary) -
               ((*mouse)[axis] < boundary);
    };
    // The screen's vertical axis drives z, not y, so the height stays the same.
    transform->Translate(Vec3(push(0), 0, push(1)) * speed * Time::Delta());
}

void UnInheritRotation::Update() {
    // Must undo exactly what LateUpdate took off, or the corrections would add up frame after
    // frame.
    Turn(_change);
}

void UnInheritRotation::LateUpdate() {
    // A parent that began at 30 and now stands at 75 gives 45, which is taken off until the next
    // Update.
    _change = ParentsAngles() - _parentsFirst;
    Turn(-_change);
}

void UnInheritRotation::Turn(Vec3 angles) {
    SetRotation(*transform, Rotation::FromEuler(RotationOf(*transform).Euler() + angles));
}

}  // namespace util::camera
