#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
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

/// One address for each class of component, by which `ComponentCast` knows a component's class.
template <class T>
inline constexpr char classKey = 0;

/// Where a class of component has its T, as a dynamic cast finds it: a few classes, kept for each thread.
template <class T>
class CastMemo {
public:
    static constexpr std::ptrdiff_t none = std::numeric_limits<std::ptrdiff_t>::min();

    /// Null if it does not know the class.
    const std::ptrdiff_t* Find(const void* key) const {
        for (size_t i = Start(key), tries = 0; tries < size && _entries[i].key; i = (i + 1) % size, ++tries) {
            if (_entries[i].key == key) {
                return &_entries[i].offset;
            }
        }
        return nullptr;
    }

    /// Forgets nothing: when it is full, the class is simply not kept.
    void Keep(const void* key, std::ptrdiff_t offset) {
        for (size_t i = Start(key), tries = 0; tries < size; i = (i + 1) % size, ++tries) {
            if (!_entries[i].key) {
                _entries[i] = {key, offset};
                return;
            }
        }
    }

private:
    static constexpr size_t size = 64;
    struct Entry {
        const void* key = nullptr;
        std::ptrdiff_t offset = 0;
    };

    static size_t Start(const void* key) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15u) >> 58);
    }

    std::array<Entry, size> _entries{};
};

}  // namespace detail

/// What `dynamic_cast<T*>` gives, at a fraction of its cost: a component of a final class is told by its
/// class's key, and for any other T the answer is remembered for each class. Searches for components are
/// among the commonest calls of all, and a failed dynamic cast is among the slowest.
template <class T, class Any>
T* ComponentCast(Any& component) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Plain, std::remove_cv_t<Any>>) {
        return &component;
    }
    const void* key = component.ClassKey();
    if (!key) {
        return dynamic_cast<T*>(&component);
    }
    if constexpr (std::is_final_v<Plain>) {
        return key == &detail::classKey<Plain> ? static_cast<T*>(&component) : nullptr;
    } else {
        thread_local detail::CastMemo<Plain> memo;
        constexpr bool isConst = std::is_const_v<Any>;
        using Byte = std::conditional_t<isConst, const char, char>;
        using Void = std::conditional_t<isConst, const void, void>;
        auto* bytes = reinterpret_cast<Byte*>(&component);
        if (const std::ptrdiff_t* offset = memo.Find(key)) {
            return *offset == memo.none ? nullptr : static_cast<T*>(static_cast<Void*>(bytes + *offset));
        }
        T* cast = dynamic_cast<T*>(&component);
        memo.Keep(key, cast ? reinterpret_cast<decltype(bytes)>(cast) - bytes : memo.none);
        return cast;
    }
}

namespace detail {

template <class T>
T* FindComponent(const SceneObject* start, Scope scope, Inactive inactive) {
    T* found = nullptr;
    const auto visit = [](Component& component, void* result) {
        return (*static_cast<T**>(result) = ComponentCast<T>(component)) != nullptr;
    };
    VisitComponents(start, scope, inactive, visit, &found);
    return found;
}

template <class T>
std::vector<T*> FindComponents(const SceneObject* start, Scope scope, Inactive inactive) {
    std::vector<T*> found;
    const auto visit = [](Component& component, void* result) {
        if (T* match = ComponentCast<T>(component)) {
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
