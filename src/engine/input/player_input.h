#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/input/device.h"
#include "engine/scene/component.h"

namespace engine {

/// A component that hears the `PlayerInput` on its object.
class IActionReceiver {
public:
    virtual ~IActionReceiver() = default;
    /// A button comes when it is pressed, as (1, 0); an axis comes whenever its value changes.
    virtual void OnAction(std::string_view action, Vec2 value) = 0;
};

/// One local player. It sends the actions of its devices to the running receivers on its object, before the
/// frame's updates. Until it is first paired or unpaired, it hears every device.
class PlayerInput : public Component {
public:
    static void Describe(Type<PlayerInput>& type);
    /// The users: every player that is switched on, in the order in which they were.
    static std::vector<Ref<PlayerInput>> All();

    void OnEnable() override;
    void OnDisable() override;

    /// Adds a device. A gamepad that is unplugged stays paired, and works again when it is back.
    void Pair(InputDevice device);
    void UnpairDevices();
    /// Forgets all pairing.
    void HearEveryDevice();
    bool Hears(InputDevice device) const;

    /// The action's current value on this player's devices; zero while this is switched off.
    Vec2 ActionValue(std::string_view action) const;

private:
    friend class PlayerRoster;

    std::span<const InputDevice> HeardDevices() const;
    void SendActions();
    void Send(std::string_view action, Vec2 value);

    bool _hearsEveryDevice = true;
    std::vector<InputDevice> _devices;
    std::vector<Vec2> _sent;  ///< By action.
};

}  // namespace engine
