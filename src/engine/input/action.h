#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/device.h"
#include "engine/input/key.h"

namespace engine {

/// A key's name, or "Pad " and a gamepad button's.
struct Control {
    std::variant<Key, PadButton> button;

    void Read(const Value& value, Reader& reader);
    Value Write() const;
};

/// One entry of config/input.json: a button if it has `press`, and otherwise an axis.
struct Action {
    std::string name;
    std::vector<Control> press;
    std::vector<Control> left;
    std::vector<Control> right;
    std::vector<Control> down;
    std::vector<Control> up;
    std::optional<std::array<PadAxis, 2>> stick;  ///< The axes for x and y.

    static void Describe(Type<Action>& type);
    static const std::vector<Action>& All();
    /// Throws DataError where there is none.
    static const Action& Named(std::string_view name);

    bool IsButton() const { return !press.empty(); }
    Vec2 ValueOn(std::span<const InputDevice> devices) const;
    bool WasPressedOn(std::span<const InputDevice> devices) const;
};

}  // namespace engine
