#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/method_key.h"
#include "engine/reflection/reflect.h"

namespace engine {

/// What all events share, whatever their arguments.
class EventBase {
public:
    /// Takes back what `owner` added with this member function.
    void RemoveListener(const Trackable* owner, MethodKey method);
    void RemoveListeners(const Trackable* owner);
    /// Takes back everything that code has added; the list bound in data stays.
    void RemoveAllListeners();
    /// Takes back everything, the list bound in data too.
    void Clear();
    bool HasListeners() const;
    /// The entries bound in data.
    Value Write() const;

protected:
    void Add(const Trackable* owner, MethodKey method, Reader::Listener call);
    void ReadBindings(const Value& value, Reader& reader, std::span<const CodecGetter> argumentTypes);
    void Raise(void* const* arguments);

private:
    struct Entry {
        Handle owner;
        MethodKey method;
        Reader::Listener call;
        Value binding;  ///< Null for a listener that code has added.

        bool IsLive() const { return !owner.IsSet() || owner.IsAlive(); }
    };

    void RemoveIf(const std::function<bool(const Entry&)>& matches);

    /// Replaced, never changed, so that a running Raise keeps the list that it began with.
    std::shared_ptr<const std::vector<std::shared_ptr<Entry>>> _entries;
};

/// A list of listeners, called in order: first those bound in data, then those that code has added.
/// A listener ends with its owner. Adding or removing one while the event runs counts from the next time on.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a member function of the owner, or any callable; it may leave out the arguments.
    /// With a null owner, a callable stays until it is removed.
    template <class Owner, class Listener>
    void AddListener(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            Add(owner, listener,
                [owner, listener](void* const* arguments) { Call(arguments, Indexes(), listener, owner); });
        } else {
            Add(owner, {}, Erase(std::move(listener)));
        }
    }
    template <class Listener>
    void AddListener(std::nullptr_t, Listener listener) {
        Add(nullptr, {}, Erase(std::move(listener)));
    }

    void Invoke(Args... args) {
        const std::array<void*, sizeof...(Args)> arguments{
            const_cast<void*>(static_cast<const void*>(&args))...};
        Raise(arguments.data());
    }

    void Read(const Value& value, Reader& reader) {
        ReadBindings(value, reader,
                     std::array<CodecGetter, sizeof...(Args)>{&CodecOf<std::remove_cvref_t<Args>>...});
    }

private:
    using Indexes = std::index_sequence_for<Args...>;

    template <class Listener>
    static Reader::Listener Erase(Listener listener) {
        return [listener = std::move(listener)](void* const* arguments) mutable {
            Call(arguments, Indexes(), listener);
        };
    }

    template <size_t... index, class Listener, class... Owner>
    static void Call([[maybe_unused]] void* const* arguments, std::index_sequence<index...>,
                     Listener& listener, Owner*... owner) {
        if constexpr (std::is_invocable_v<Listener&, Owner*..., Args&...>) {
            std::invoke(listener, owner...,
                        *static_cast<std::remove_reference_t<Args>*>(arguments[index])...);
        } else {
            std::invoke(listener, owner...);
        }
    }
};

}  // namespace engine
