#pragma once

#include "game/core/prelude.h"

namespace util {

struct TransformUtil {
    static std::vector<Transform*> GetChildren(const Transform& t) {
        return {t.Children().begin(), t.Children().end()};
    }
    static void SetFirstChildActive(const Transform& t, bool active) { t.Child(0).object->SetActive(active); }
    static void ToggleFirstChildActive(const Transform& t) {
        SetFirstChildActive(t, !t.Child(0).object->IsActiveSelf());
    }
    /// Given a transform it looks at the direct children only; given an object, at that and all below it.
    /// Finding none is logged.
    static Transform* FindChildByNameRecursive(const Transform& t, std::string_view name);
    static Transform* FindChildByNameRecursive(const SceneObject& object, std::string_view name);

    static void DestroyChildrenAndSelf(Transform& t) { Destroy(*ClearChildren(t).object); }
    static Transform& ClearChildren(Transform& t);
    static Transform& SetChildrenActive(Transform& t, bool active);

    /// The object's component of that type, added where it is missing.
    static Component& EnsureComponent(const Transform& t, const ComponentType& type);
    template <class T>
    static T& EnsureComponent(const Transform& t) {
        return static_cast<T&>(EnsureComponent(t, ComponentTypeOf<T>()));
    }
    template <class T>
    static void EnsureComponent(const Transform& t, Ref<T>& component) {
        component = EnsureComponent<T>(t);
    }

    /// Leaves the object exactly `num` of them; of too many, the first go.
    template <class T>
    static std::vector<T*> EnsureComponents(const Transform& t, size_t num) {
        std::vector<T*> components = t.GetComponents<T>();
        std::erase_if(components, [](const T* component) { return component->IsDoomed(); });
        for (; components.size() > num; components.erase(components.begin())) {
            Destroy(*components.front());
        }
        while (components.size() < num) {
            components.push_back(&t.object->AddComponent<T>());
        }
        return components;
    }

    /// On active objects only.
    template <class T>
    static std::vector<T*> GetComponentsInChildrenExcludeSelf(const Transform& t) {
        std::vector<T*> found = t.GetComponentsInChildren<T>();
        std::erase_if(found, [&t](const T* component) { return component->transform == &t; });
        return found;
    }
    template <class T>
    static std::vector<T*> GetComponentsInSameRoot(Transform& t) {
        return GetComponentsInChildrenExcludeSelf<T>(t.Root());
    }

    static void LookAtTargetExcludeY(Transform& t, Vec3 target) {
        LookAtDirExcludeY(t, target - t.Position());
    }
    static void LookAtDirExcludeY(Transform& t, Vec3 dir);
};

struct DistanceUtil {
    /// The first of the nearest; empty for an empty list.
    template <class T>
    static Ref<T> FindNearest(const Transform& t, const std::vector<Ref<T>>& list) {
        const auto distance = [&t](const Ref<T>& item) {
            return Distance(item->transform->Position(), t.Position());
        };
        return list.empty() ? nullptr : *std::ranges::min_element(list, {}, distance);
    }
};

}  // namespace util
