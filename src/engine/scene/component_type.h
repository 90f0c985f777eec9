#pragma once

#include "engine/reflection/reflect.h"
#include "engine/scene/component.h"

namespace engine {

/// The calls that the engine makes only on components that override them.
enum class Hook {
    FixedUpdate,
    Update,
    LateUpdate,
    Start,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit
};

/// What the engine knows about a class of components.
struct ComponentType {
    std::string name;  ///< The class's own name, without a namespace.
    const TypeInfo& info;
    std::unique_ptr<Component> (*create)();  ///< Null for a class that serves only as a base.
    uint32_t hooks;
    const void* classKey = nullptr;  ///< `detail::classKey` of the class that `create` makes, if known.

    bool Overrides(Hook hook) const { return hooks >> static_cast<int>(hook) & 1; }

    /// A registered type, or null.
    static const ComponentType* Find(std::string_view name);
    static void Register(const ComponentType& type);
};

namespace detail {

template <class Owner, class... Args>
constexpr uint32_t HookBit(Hook hook, void (Owner::*)(Args...)) {
    return std::same_as<Owner, Component> ? 0 : 1u << static_cast<int>(hook);
}

std::string UnqualifiedName(const TypeInfo& info);

template <class T>
constexpr auto Creator() -> std::unique_ptr<Component> (*)() {
    if constexpr (std::is_default_constructible_v<T>) {
        return []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    } else {
        return nullptr;
    }
}

}  // namespace detail

template <std::derived_from<Component> T>
const ComponentType& ComponentTypeOf() {
    using detail::HookBit;
    static const ComponentType type{
        detail::UnqualifiedName(TypeOf<T>()), TypeOf<T>(), detail::Creator<T>(),
        HookBit(Hook::FixedUpdate, &T::FixedUpdate) | HookBit(Hook::Update, &T::Update) |
            HookBit(Hook::LateUpdate, &T::LateUpdate) | HookBit(Hook::Start, &T::Start) |
            HookBit(Hook::CollisionEnter, &T::OnCollisionEnter) |
            HookBit(Hook::CollisionStay, &T::OnCollisionStay) |
            HookBit(Hook::CollisionExit, &T::OnCollisionExit) |
            HookBit(Hook::TriggerEnter, &T::OnTriggerEnter) | HookBit(Hook::TriggerStay, &T::OnTriggerStay) |
            HookBit(Hook::TriggerExit, &T::OnTriggerExit),
        &detail::classKey<T>};
    return type;
}

/// Lets data and the driver name these components. Each folder registers its own, in its components.cpp.
template <class... Components>
void Register() {
    (ComponentType::Register(ComponentTypeOf<Components>()), ...);
}

}  // namespace engine
