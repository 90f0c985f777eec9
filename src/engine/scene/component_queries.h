#pragma once

#include <type_traits>
#include <vector>

namespace engine {

class Component;
class SceneObject;

/// Whether a search looks at objects that are switched off.
enum class Inactive { Skip, Include };

namespace detail {

enum class Scope { Object, Children, Parents, Scene };

/// Calls `visit` on each component in scope, in the order of the hierarchy, until it returns true.
void VisitComponents(const SceneObject* start, Scope scope, Inactive inactive,
                     bool (*visit)(Component&, void*), void* context);

/// One address for each class of component. A component of a final class is told by it, which is much
/// cheaper than a dynamic cast, and searches for one are among the commonest calls of all.
template <class T>
inline constexpr char classKey = 0;

template <class T, class Any>
T* Cast(Any& component) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_final_v<Plain>) {
        if (const void* key = component.ClassKey()) {
            return key == &classKey<Plain> ? static_cast<T*>(&component) : nullptr;
        }
    }
    return dynamic_cast<T*>(&component);
}

template <class T>
T* FindComponent(const SceneObject* start, Scope scope, Inactive inactive) {
    T* found = nullptr;
    const auto visit = [](Component& component, void* result) {
        return (*static_cast<T**>(result) = Cast<T>(component)) != nullptr;
    };
    VisitComponents(start, scope, inactive, visit, &found);
    return found;
}

template <class T>
std::vector<T*> FindComponents(const SceneObject* start, Scope scope, Inactive inactive) {
    std::vector<T*> found;
    const auto visit = [](Component& component, void* result) {
        if (T* match = Cast<T>(component)) {
            static_cast<std::vector<T*>*>(result)->push_back(match);
        }
        return false;
    };
    VisitComponents(start, scope, inactive, visit, &found);
    return found;
}

}  // namespace detail

/// The searches that objects and components both offer. T may be a base class or an interface; the object
/// itself is always looked at first. The pointers are good until the end of the frame: keep a Ref for longer.
template <class Self>
class ComponentQueries {
public:
    template <class T>
    T* GetComponent() const {
        return detail::FindComponent<T>(Start(), detail::Scope::Object, Inactive::Include);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return detail::FindComponents<T>(Start(), detail::Scope::Object, Inactive::Include);
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::FindComponent<T>(Start(), detail::Scope::Children, inactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::FindComponents<T>(Start(), detail::Scope::Children, inactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return detail::FindComponent<T>(Start(), detail::Scope::Parents, Inactive::Include);
    }

private:
    const SceneObject* Start() const { return static_cast<const Self*>(this)->OwnObject(); }
};

}  // namespace engine
