#pragma once

#include <optional>
#include <span>
#include <string_view>

/// What a header needs in order to declare a reflected type. The source file that lists the members includes
/// "engine/reflection/reflect.h".
namespace engine {

template <class T>
class Type;
class Reader;
class Value;

struct EnumMember {
    std::string_view name;
    int value;
};

/// The member's name; empty for a value that has none.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const EnumMember& member : EnumMembers(value)) {
        if (member.value == static_cast<int>(value)) {
            return member.name;
        }
    }
    return {};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers(Enum{})) {
        if (member.name == name) {
            return static_cast<Enum>(member.value);
        }
    }
    return std::nullopt;
}

}  // namespace engine

#define CLEARWELL_PARENTHESES ()
#define CLEARWELL_SCAN_4(...) \
    CLEARWELL_SCAN_1(CLEARWELL_SCAN_1(CLEARWELL_SCAN_1(CLEARWELL_SCAN_1(__VA_ARGS__))))
#define CLEARWELL_SCAN_16(...) \
    CLEARWELL_SCAN_4(CLEARWELL_SCAN_4(CLEARWELL_SCAN_4(CLEARWELL_SCAN_4(__VA_ARGS__))))
#define CLEARWELL_SCAN_64(...) \
    CLEARWELL_SCAN_16(CLEARWELL_SCAN_16(CLEARWELL_SCAN_16(CLEARWELL_SCAN_16(__VA_ARGS__))))
#define CLEARWELL_SCAN_1(...) __VA_ARGS__
#define CLEARWELL_NEXT() CLEARWELL_STEP
#define CLEARWELL_STEP(macro, context, first, ...) \
    macro(context, first) __VA_OPT__(CLEARWELL_NEXT CLEARWELL_PARENTHESES(macro, context, __VA_ARGS__))
/// Expands `macro(context, item)` for each item.
#define CLEARWELL_FOR_EACH(macro, context, ...) CLEARWELL_SCAN_64(CLEARWELL_STEP(macro, context, __VA_ARGS__))

#define CLEARWELL_ENUM_MEMBER(Enum, member) {#member, static_cast<int>(Enum::member)},

/// Names an enumeration's members for data. It stands in the enumeration's header, outside any class:
/// `REFLECT_ENUM(StateType, Water, Ice, Gas)`.
#define REFLECT_ENUM(Enum, ...)                                            \
    inline std::span<const ::engine::EnumMember> EnumMembers(Enum) {       \
        static constexpr ::engine::EnumMember members[] = {                \
            CLEARWELL_FOR_EACH(CLEARWELL_ENUM_MEMBER, Enum, __VA_ARGS__)}; \
        return members;                                                    \
    }
