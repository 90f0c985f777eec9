#pragma once

#include <array>
#include <span>
#include <typeinfo>

#include "game/core/message_type.h"
#include "game/core/prelude.h"

/// The game's publish-and-subscribe hub; main thread only. One code carries one list of payload types at a
/// time, and any mismatch throws std::logic_error, leaving the table as it was. A listener may take its
/// payload by value or by const reference, and is never called once its owner is destroyed.
///
///     MessageEventCenter::AddListener(MessageType::OnChangeSkin, this, &ChangeSkin::OnChangeSkin);
class MessageEventCenter {
public:
    /// The callbacks of one code, which only the center reads.
    class Listeners;

    /// An operation of one object. Two are equal when both owner and operation are.
    class CallBack {
    public:
        template <class Owner, class Declarer, class... Args>
        CallBack(Owner* owner, void (Declarer::*operation)(Args...))
            : _owner(owner->GetHandle()),
              _operation(operation),
              _payload(PayloadOf<Args...>()),
              _call([owner, operation](const void* const* values) {
                  Call(owner, operation, values, std::index_sequence_for<Args...>());
              }) {}

        bool operator==(const CallBack& other) const {
            return _owner == other._owner && _operation == other._operation;
        }

    private:
        friend MessageEventCenter;
        friend Listeners;

        template <class Owner, class Declarer, class... Args, size_t... index>
        static void Call(Owner* owner, void (Declarer::*operation)(Args...),
                         [[maybe_unused]] const void* const* values, std::index_sequence<index...>) {
            (owner->*operation)(*static_cast<const std::remove_cvref_t<Args>*>(values[index])...);
        }

        Handle _owner;
        MethodKey _operation;
        std::span<const std::type_info* const> _payload;
        std::function<void(const void* const*)> _call;
    };

    static void AddListener(MessageType eventType, CallBack callBack);
    template <class Owner, class Operation>
    static void AddListener(MessageType eventType, Owner* owner, Operation operation) {
        AddListener(eventType, CallBack(owner, operation));
    }

    /// Takes out the last equal callback. It is an error only where the code has no listeners, or others of
    /// another type.
    static void RemoveListener(MessageType eventType, const CallBack& callBack);
    template <class Owner, class Operation>
    static void RemoveListener(MessageType eventType, Owner* owner, Operation operation) {
        RemoveListener(eventType, CallBack(owner, operation));
    }

    /// Calls, at once and in order, those who listened when it began. A listener's exception reaches the
    /// caller.
    template <class... Args>
    static void Broadcast(MessageType eventType, const Args&... payload) {
        const std::array<const void*, sizeof...(Args)> values{&payload...};
        Deliver(eventType, PayloadOf<Args...>(), values.data());
    }

private:
    using Payload = std::span<const std::type_info* const>;

    template <class... Args>
    static Payload PayloadOf() {
        static constexpr std::array<const std::type_info*, sizeof...(Args)> types{
            &typeid(std::remove_cvref_t<Args>)...};
        return types;
    }

    static void OnListenerAdding(MessageType eventType, const CallBack& callBack);
    static void OnListenerRemoving(MessageType eventType, const CallBack& callBack);
    static void OnListenerRemoved(MessageType eventType);
    static void Deliver(MessageType eventType, Payload payload, const void* const* values);
};
