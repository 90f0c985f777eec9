/*
 * Sends each enabled player's actions to the receivers on its object. The roster runs at the
 * Interface stage and calls the players in the order in which they were enabled. Each player
 * evaluates the actions over the devices it hears, reporting a button on its press and an axis
 * when its value differs from the last one sent.
 */
#include "engine/input/player_input.h"

#include "engine/core/guard.h"
#include "engine/input/action.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/stages.h"

namespace engine {

class PlayerRoster {
public:
    std::vector<Ref<PlayerInput>> players;

    PlayerRoster() {
        Service<Stages>().On(Stage::Interface, [this] { SendActions(); });
    }

private:
    void SendActions() {
        // A receiver may make players join or leave.
        _sending = players;
        // Goes through the copy, so a player that joins meanwhile waits for the next frame. The
        // test skips a player that is gone by its turn.
        for (const Ref<PlayerInput>& player : _sending) {
            if (player) {
                player->SendActions();
            }
        }
    }

    std::vector<Ref<PlayerInput>> _sending;
};

void PlayerInput::Describe(Type<PlayerInput>& type) {
    REFLECT(type, _hearsEveryDevice, _devices, Pair, UnpairDevices, HearEveryDevice, Hears, ActionValue);
}

std::vector<Ref<PlayerInput>> PlayerInput::All() {
    return Service<PlayerRoster>().players;
}

void PlayerInput::OnEnable() {
    // One slot per action, by its index in Action::All.
    _sent.resize(Action::All().size());
    Service<PlayerRoster>().players.emplace_back(this);
}

void PlayerInput::OnDisable() {
    std::erase(Service<PlayerRoster>().players, this);
    if (object->IsActive() && !IsDoomed()) {
        // A player that is not running hears no devices, so an axis last sent as (1, 0) is now
        // sent as zero and receivers do not keep moving.
        SendActions();
    }
}

void PlayerInput::Pair(InputDevice device) {
    // Cleared before the test below: otherwise Hears would accept any device and the first pairing
    // would not be stored.
    _hearsEveryDevice = false;
    if (!Hears(device)) {
        _devices.push_back(device);
    }
}

void PlayerInput::UnpairDevices() {
    // With the flag off and the list empty, the player hears nothing until something is paired.
    _hearsEveryDevice = false;
    _devices.clear();
}

void PlayerInput::HearEveryDevice() {
    _hearsEveryDevice = true;
    _devices.clear();
}

bool PlayerInput::Hears(InputDevice device) const {
    return _hearsEveryDevice || std::ranges::count(_devices, device) > 0;
}

Vec2 PlayerInput::ActionValue(std::string_view action) const {
    return Action::Named(action).ValueOn(HeardDevices());
}

std::span<const InputDevice> PlayerInput::HeardDevices() const {
    if (!IsRunning()) {
        return {};
    }
    return _hearsEveryDevice ? Input::Devices() : _devices;
}

void PlayerInput::SendActions() {
    for (size_t i = 0; i < _sent.size(); ++i) {
        const Action& action = Action::All()[i];
        if (action.IsButton()) {
            if (action.WasPressedOn(HeardDevices())) {
                Send(action.name, {1, 0});
            }
        } else if (const Vec2 value = action.ValueOn(HeardDevices()); value != _sent[i]) {
            // Stored before sending, so that if a receiver switches this player off, the final
            // SendActions compares with the value being delivered.
            _sent[i] = value;
            Send(action.name, value);
        }
    }
}

void PlayerInput::Send(std::string_view action, Vec2 value) {
    // By index, since a receiver may add components.
    for (size_t i = 0; i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (auto* receiver = dynamic_cast<IActionReceiver*>(&component); receiver && component.IsRunning()) {
            Guard(component.GetHandle(), [&] { receiver->OnAction(action, value); });
        }
    }
}

}  // namespace engine
