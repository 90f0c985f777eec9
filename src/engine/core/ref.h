#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Trackable;
class TypeInfo;

/// Names a Trackable without keeping it alive. Main thread only.
class Handle {
public:
    /// Null once the target is destroyed.
    Trackable* Target() const {
        const Slot& slot = _slots[_index];
        return slot.generation == _generation ? slot.target : nullptr;
    }
    bool IsAlive() const { return Target() != nullptr; }
    /// Whether it ever named anything.
    bool IsSet() const { return _index != 0; }
    auto operator<=>(const Handle&) const = default;

private:
    friend Trackable;

    struct Slot {
        Trackable* target = nullptr;
        uint32_t generation = 0;
    };

    static std::vector<Slot> _slots;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

/// What a Ref can point at: scene objects and components.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable();

    Handle GetHandle() const { return _handle; }
    virtual const TypeInfo& GetType() const = 0;
    /// Says which one this is, for people: "Door/Handle" or "Door/Handle:Body".
    virtual std::string Label() const = 0;

protected:
    /// Empties every Ref to this ahead of its destructor.
    void Retire();

private:
    Handle _handle;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef();
}

/// A weak reference. It reads as empty once its target is destroyed, and throws where an empty one is used.
/// T may also be an interface that a component implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : _target(target), _handle(target ? target->GetHandle() : Handle()) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _handle(other.GetHandle()) {}

    /// Empty where the target is no T.
    static Ref Cast(Trackable* target) {
        Ref result;
        result._target = dynamic_cast<T*>(target);
        result._handle = result._target ? target->GetHandle() : Handle();
        return result;
    }

    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    Handle GetHandle() const { return _handle; }
    explicit operator bool() const { return _handle.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_handle.IsAlive()) [[unlikely]] {
            detail::ThrowEmptyRef();
        }
        return _target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    /// An order for map keys, which stays as it is when a target is destroyed.
    bool operator<(const Ref& other) const { return _handle < other._handle; }

private:
    T* _target = nullptr;
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
