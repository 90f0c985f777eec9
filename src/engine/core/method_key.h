#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace engine {

/// Identifies a member function, so that a listener or a delayed call can be taken back by naming it again.
class MethodKey {
public:
    MethodKey() = default;
    template <class Method>
    requires std::is_member_function_pointer_v<Method> MethodKey(Method method) {
        static_assert(sizeof method <= sizeof _bytes);
        std::memcpy(_bytes.data(), &method, sizeof method);
    }

    bool operator==(const MethodKey&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> _bytes{};
};

}  // namespace engine
