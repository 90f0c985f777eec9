#pragma once

#include <array>

#include "engine/reflection/describe.h"

/// The drop's form.
enum class StateType { Water, Ice, Gas };
REFLECT_ENUM(StateType, Water, Ice, Gas)

/// The order of a level's allowed-form switches and of the on-screen form buttons, which is not that of
/// StateType.
inline constexpr std::array formsByButton{StateType::Ice, StateType::Water, StateType::Gas};

/// The form's place in `formsByButton`; -1 for a value that is no form.
constexpr int ButtonIndex(StateType form) {
    for (int index = 0; index < static_cast<int>(formsByButton.size()); ++index) {
        if (formsByButton[index] == form) {
            return index;
        }
    }
    return -1;
}
