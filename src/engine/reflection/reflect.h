#pragma once

#include <type_traits>
#include <utility>

#include "engine/reflection/codecs.h"

namespace engine {

class Component;

namespace detail {

/// How an argument or result is held while data makes a call.
template <class T>
using Held = std::conditional_t<std::same_as<std::remove_cvref_t<T>, std::string_view>, std::string,
                                std::remove_cvref_t<T>>;

template <class T>
std::shared_ptr<void> Make() {
    return std::make_shared<T>();
}

template <class T>
constexpr OperationInfo::Parameter ParameterOf() {
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return {&CodecOf<Held<T>>, &Make<Held<T>>};
    }
}

template <class Result, class... Args>
struct Signature {
    template <class Self, auto function>
    static OperationInfo Erase(std::string_view name) {
        return {name,
                {ParameterOf<Args>()...},
                ParameterOf<Result>(),
                [](void* self, void* const* arguments, void* result) {
                    Call<Self, function>(self, arguments, result, std::index_sequence_for<Args...>());
                }};
    }

    template <class Self, auto function, size_t... index>
    static void Call([[maybe_unused]] void* self, [[maybe_unused]] void* const* arguments,
                     [[maybe_unused]] void* result, std::index_sequence<index...>) {
        const auto call = [&]() -> Result {
            if constexpr (std::is_member_function_pointer_v<decltype(function)>) {
                return (static_cast<Self*>(self)->*function)(*static_cast<Held<Args>*>(arguments[index])...);
            } else {
                return function(*static_cast<Held<Args>*>(arguments[index])...);
            }
        };
        if constexpr (std::is_void_v<Result>) {
            call();
        } else {
            *static_cast<Held<Result>*>(result) = call();
        }
    }
};

template <class Result, class Owner, class... Args>
Signature<Result, Args...> SignatureOf(Result (Owner::*)(Args...));
template <class Result, class Owner, class... Args>
Signature<Result, Args...> SignatureOf(Result (Owner::*)(Args...) const);
template <class Result, class... Args>
Signature<Result, Args...> SignatureOf(Result (*)(Args...));

template <class Described>
Described* DescribedBy(void (*)(Type<Described>&));

}  // namespace detail

/// Picks one of several member functions of one name: `Overload<int>(&MyClickEvent::MyLoadScene)`.
template <class... Args, class Result, class Owner>
constexpr auto Overload(Result (Owner::*method)(Args...)) {
    return method;
}

/// Gathers what data may know of T. Its one list serves scene files, event bindings, save records and the
/// driver:
///
///     void Door::Describe(Type<Door>& type) {
///         REFLECT(type, speed, _isOpen, Open, Close);                  // fields and operations, by their
///         own names type.Property<&Door::Height, &Door::SetHeight>("height");    // the setter may be left
///         out type.Member<Overload<int>(&Door::Lock)>("Lock");             // one of several of a name
///         type.Base<Gate>();                                           // the members of a base other than
///         Component
///     }
template <class T>
class Type {
public:
    using Self = T;

    explicit Type(TypeInfo& info) : _info(info) {}

    template <class Parent>
    void Base() {
        _info.SetBase(TypeOf<Parent>(),
                      [](void* self) -> void* { return static_cast<Parent*>(static_cast<T*>(self)); });
    }

    template <auto member>
    void Member(std::string_view name) {
        if constexpr (std::is_member_object_pointer_v<decltype(member)>) {
            using Field = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
            _info.AddField(name, &CodecOf<Field>,
                           [](void* self) -> void* { return &(static_cast<T*>(self)->*member); });
        } else {
            _info.AddOperation(Erase<member>(name));
        }
    }

    template <auto getter, auto setter = nullptr>
    void Property(std::string_view name) {
        if constexpr (std::is_null_pointer_v<decltype(setter)>) {
            _info.AddProperty(name, Erase<getter>(name), {});
        } else {
            OperationInfo get = Erase<getter>(name);
            OperationInfo set = Erase<setter>(name);
            if (set.parameters.size() != 1 || set.parameters[0].codec != get.result.codec) {
                throw std::logic_error("a property's setter must take what its getter returns: " +
                                       std::string(name));
            }
            _info.AddProperty(name, std::move(get), std::move(set));
        }
    }

private:
    template <auto function>
    static OperationInfo Erase(std::string_view name) {
        return decltype(detail::SignatureOf(function))::template Erase<T, function>(name);
    }

    TypeInfo& _info;
};

/// A type without a `Describe` of its own has the members of its nearest base that has one.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo gathered(typeid(T));
        Type<T> type(gathered);
        using Described = std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>;
        if constexpr (!std::same_as<Described, T>) {
            type.template Base<Described>();
        } else {
            if constexpr (std::is_convertible_v<T*, Component*> && !std::same_as<T, Component>) {
                type.template Base<Component>();
            }
            T::Describe(type);
        }
        return gathered;
    }();
    return info;
}

}  // namespace engine

#define CLEARWELL_REFLECT_MEMBER(type, member) \
    type.template Member<&std::remove_reference_t<decltype(type)>::Self::member>(#member);

/// Lists fields and operations inside a `Describe`.
#define REFLECT(type, ...)                                              \
    do {                                                                \
        CLEARWELL_FOR_EACH(CLEARWELL_REFLECT_MEMBER, type, __VA_ARGS__) \
    } while (false)
