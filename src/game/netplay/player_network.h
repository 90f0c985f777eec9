#pragma once

#include "engine/net/network_behaviour.h"
#include "game/core/prelude.h"
#include "game/player/state_type.h"

class PlayerFSM;

/// Sits on each networked drop. It copies the local drop's form to the other devices, where it only changes
/// the picture, and asks the server to remove the markers that it touches.
class PlayerNetwork : public NetworkBehaviour {
public:
    static void Describe(Type<PlayerNetwork>& type);
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void OnChangeState(StateType state);
    /// These two send a command. The server runs it only for the drop's owner, and only for a real form or
    /// marker.
    void CmdChangeState(int state) { SendCommand("CmdChangeState", state); }
    void DestroyCicle(int networkId) { SendCommand("DestroyCicle", networkId); }

private:
    /// Throws DataError for anything but one of the three forms.
    void Show(const Value& state);

    Ref<PlayerFSM> _fsm;
};
