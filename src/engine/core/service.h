#pragma once

#include <optional>

namespace engine {

namespace detail {
template <class T>
inline std::optional<T> serviceSlot;

void EndWithRun(void (*end)());
/// Ends every service, the youngest first.
void EndServices();
}  // namespace detail

/// The one T of this run, made on first use and ended with the Engine. State that would otherwise be static
/// lives here, so that a second Engine in the same process starts afresh. Only the main thread may be the
/// first to ask.
template <class T>
T& Service() {
    std::optional<T>& slot = detail::serviceSlot<T>;
    if (!slot) [[unlikely]] {
        slot.emplace();
        detail::EndWithRun([] { detail::serviceSlot<T>.reset(); });
    }
    return *slot;
}

/// The service if anything has asked for it yet.
template <class T>
T* ExistingService() {
    return detail::serviceSlot<T> ? &*detail::serviceSlot<T> : nullptr;
}

}  // namespace engine
