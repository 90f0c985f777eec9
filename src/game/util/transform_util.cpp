/*
 * Finds children by name, and clears, switches or equips objects through their transforms. The two
 * searches differ only in the candidates they hand to FirstNamed, which compares and logs.
 * ClearChildren and SetChildrenActive return the transform they were given, so that calls can be
 * chained.
 */
#include "game/util/transform_util.h"

#include "engine/space/rotation.h"

namespace util {
namespace {

Transform* FirstNamed(std::span<Transform* const> candidates, std::string_view name) {
    // Names must match whole and in case; among equal names the first candidate wins.
    const auto found = std::ranges::find(candidates, name, [](const Transform* candidate) {
        return std::string_view(candidate->object->name);
    });
    if (found == candidates.end()) {
        Log::Error("didnt find child {}", name);
        // Callers must test for null, as a missing name does not throw.
        return nullptr;
    }
    return *found;
}

}  // namespace

Transform* TransformUtil::FindChildByNameRecursive(const Transform& t, std::string_view name) {
    return FirstNamed(t.Children(), name);
}

Transform* TransformUtil::FindChildByNameRecursive(const SceneObject& object, std::string_view name) {
    // The temporary list lives until the call returns, which is long enough for the span; the
    // result points to a transform, not into the list.
    return FirstNamed(object.GetComponentsInChildren<Transform>(Inactive::Include), name);
}

Transform& TransformUtil::ClearChildren(Transform& t) {
    t.DestroyChildren();
    return t;
}

Transform& TransformUtil::SetChildrenActive(Transform& t, bool active) {
    // GetChildren returns a copy, so the loop's list stays fixed even if switching a child changes
    // the parent's children.
    for (const Transform* child : GetChildren(t)) {
        child->object->SetActive(active);
    }
    return t;
}

Component& TransformUtil::EnsureComponent(const Transform& t, const ComponentType& type) {
    for (const auto& component : t.object->Components()) {
        // A component of a derived type also counts, so no second one is added beside it.
        if (component->GetType().IsA(type.info)) {
            return *component;
        }
    }
    return t.object->AddComponent(type);
}

void TransformUtil::LookAtDirExcludeY(Transform& t, Vec3 dir) {
    // Without y the object turns but does not tilt: (3, 5, 4) becomes (3, 0, 4).
    SetRotation(t, Rotation::LookingAlong({dir.x, 0, dir.z}));
}

}  // namespace util
