/*
 * Carries a drop's form from its owner to the other devices and has touched markers removed. A
 * change travels from OnChangeState through CmdChangeState to the server, whose handler shows it
 * and sends ChangeStateToClient, on which the devices that do not own the drop show it too. Awake
 * registers these handlers, and Start takes the controls from drops that belong to other devices.
 */
#include "game/netplay/player_network.h"

#include "engine/net/network_identity.h"
#include "engine/net/network_manager.h"
#include "engine/physics/collider.h"
#include "game/core/message_event_center.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"

namespace {

constexpr const char* markerTag = "Net";

}  // namespace

void PlayerNetwork::Describe(Type<PlayerNetwork>& type) {
    REFLECT(type, _fsm, CmdChangeState, DestroyCicle);
    type.Property<&PlayerNetwork::IsLocalPlayer>("isLocalPlayer");
}

void PlayerNetwork::Awake() {
    _fsm = GetComponent<PlayerFSM>();
    OnCommand("CmdChangeState", [this](const Value& state) {
        Show(state);
        // Sent after Show, so a number that Show rejects by throwing is not passed on.
        SendRemoteCall("ChangeStateToClient", ToValue(_fsm->parameter.stateNow));
    });
    OnRemoteCall("ChangeStateToClient", [this](const Value& state) {
        // The owner's drop has its form already, and may have taken another since: the echo would falsify it.
        if (!IsLocalPlayer()) {
            Show(state);
        }
        Log::Info("EnterIceStateToClient");
    });
    OnCommand("DestroyCicle", [this](const Value& id) {
        // Another player may have been quicker.
        if (const NetworkIdentity* target = Manager()->Find(id.AsInt());
            target && !target->HasTag(markerTag)) {
            throw id.Unexpected("a marker");
        } else if (target) {
            Destroy(*target->object);
        }
    });
}

void PlayerNetwork::OnEnable() {
    MessageEventCenter::AddListener(MessageType::OnChangeState, this, &PlayerNetwork::OnChangeState);
}

void PlayerNetwork::OnDisable() {
    MessageEventCenter::RemoveListener(MessageType::OnChangeState, this, &PlayerNetwork::OnChangeState);
}

void PlayerNetwork::Start() {
    Ref(GetComponent<PlayerInput>())->SetEnabled(IsLocalPlayer());
    if (!IsLocalPlayer()) {
        // Its owner's device moves it. It is no player here: not for the controls, the camera or the pause
        // panel.
        _fsm->SetControl(false);
        std::erase(LevelManager::Instance().playerFsms, _fsm);
    }
}

void PlayerNetwork::OnTriggerEnter(Collider& other) {
    // Only the owner's device asks, so one touch does not send a command from each device that
    // sees it.
    if (const auto* marker = other.GetComponent<NetworkIdentity>();
        marker && other.HasTag(markerTag) && IsLocalPlayer()) {
        DestroyCicle(marker->Id());
    }
}

void PlayerNetwork::OnChangeState(StateType state) {
    Log::Info("{}", EnumName(state));
    // The message names no drop: each enabled PlayerNetwork hears it, and those of other devices'
    // drops must not answer.
    if (IsLocalPlayer()) {
        CmdChangeState(static_cast<int>(state));
        Log::Info("{}", EnumName(state));
    }
}

void PlayerNetwork::Show(const Value& state) {
    // An invalid number throws before the assignment, so stateNow and the picture keep the
    // previous form.
    _fsm->parameter.stateNow = FromValue<StateType>(state.AsInt());
    _fsm->SetPlayerSprite(_fsm->parameter.stateNow);
}
