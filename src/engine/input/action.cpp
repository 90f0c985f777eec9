/*
 * Turns the actions listed in config/input into values and presses for a given list of devices. A
 * control holds a key or a gamepad button, and its state is looked up in InputState for each
 * device in turn, so one action can read differently for two players. Callers find an action by
 * name and then pass the devices they listen to.
 */
#include "engine/input/action.h"

#include <fmt/core.h>

#include "engine/core/service.h"
#include "engine/input/input_state.h"
#include "engine/reflection/asset.h"

namespace engine {
namespace {

constexpr std::string_view padPrefix = "Pad ";
constexpr float deadTilt = 0.2f;
constexpr float fullTilt = 0.9f;

struct ActionTable {
    Asset<std::vector<Action>> actions{"config/input"};
};

// Null for a device that is not a gamepad or whose number was never connected. An unplugged
// gamepad keeps its entry, which has been released and so reads as at rest.
const PadState* PadOf(InputDevice device) {
    const auto& pads = Service<InputState>().pads;
    const auto found = device.kind == DeviceKind::Gamepad ? pads.find(device.number) : pads.end();
    return found == pads.end() ? nullptr : &found->second;
}

// A control and a device that do not match, such as a key on a gamepad, give a default state,
// which reads as up.
ButtonState StateOf(const Control& control, InputDevice device) {
    if (const Key* key = std::get_if<Key>(&control.button)) {
        return device.kind == DeviceKind::Keyboard ? Service<InputState>().GameKey(*key) : ButtonState();
    }
    const PadState* pad = PadOf(device);
    return pad ? pad->buttons[static_cast<size_t>(std::get<PadButton>(control.button))] : ButtonState();
}

bool Any(std::span<const Control> controls, std::span<const InputDevice> devices, bool ButtonState::*flag) {
    return std::ranges::any_of(devices, [&](InputDevice device) {
        return std::ranges::any_of(controls,
                                   [&](const Control& each) { return StateOf(each, device).*flag; });
    });
}

// Rescales the length and keeps the direction: a tilt of 0.2 or less gives 0, 0.55 gives (0.55 -
// 0.2) / 0.7 = 0.5, and 0.9 or more gives 1.
Vec2 Tilt(const PadState& pad, const std::array<PadAxis, 2>& stick) {
    const Vec2 raw(pad.axes[static_cast<size_t>(stick[0])], pad.axes[static_cast<size_t>(stick[1])]);
    return Normalized(raw) * Clamp01((Length(raw) - deadTilt) / (fullTilt - deadTilt));
}

}  // namespace

void Control::Read(const Value& value, Reader&) {
    if (const std::string& name = value.AsString(); name.starts_with(padPrefix)) {
        // "Pad A" leaves "A", which is read as a PadButton.
        button = FromValue<PadButton>(name.substr(padPrefix.size()));
    } else {
        button = Key(name);
    }
}

Value Control::Write() const {
    const Key* key = std::get_if<Key>(&button);
    return key ? key->Write() : fmt::format("{}{}", padPrefix, EnumName(std::get<PadButton>(button)));
}

void Action::Describe(Type<Action>& type) {
    REFLECT(type, name, press, left, right, down, up, stick);
}

const std::vector<Action>& Action::All() {
    return *Service<ActionTable>().actions;
}

const Action& Action::Named(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &Action::name);
    if (found == All().end()) {
        throw DataError(fmt::format("there is no action \"{}\"", name));
    }
    return *found;
}

Vec2 Action::ValueOn(std::span<const InputDevice> devices) const {
    const auto held = [devices](std::span<const Control> controls) {
        return Any(controls, devices, &ButtonState::held) ? 1.f : 0.f;
    };
    // Opposite directions held together cancel out.
    Vec2 value(held(press) + held(right) - held(left), held(up) - held(down));
    for (const InputDevice device : devices) {
        if (const PadState* pad = PadOf(device); pad && stick) {
            value += Tilt(*pad, *stick);
        }
    }
    // A key and a stick both pushed right add up to 2, hence the limit. It works on x and y
    // separately, so two keys held diagonally give (1, 1).
    return glm::clamp(value, -1.f, 1.f);
}

bool Action::WasPressedOn(std::span<const InputDevice> devices) const {
    return std::ranges::any_of(
        std::array{&press, &left, &right, &down, &up},
        [devices](const auto* controls) { return Any(*controls, devices, &ButtonState::wentDown); });
}

}  // namespace engine
