/*
 * Lets a component send named messages to its copies on other devices. Each message becomes an
 * array of kind, object id, name and payload, which NetworkManager broadcasts and the receiving
 * manager's Read takes apart by position. Commands go from the owner's device to the server, calls
 * from the server to the clients.
 */
#include "engine/net/network_behaviour.h"

#include "engine/core/log.h"
#include "engine/net/network_identity.h"
#include "engine/net/network_manager.h"
#include "engine/scene/scene.h"

namespace engine {

NetworkManager* NetworkBehaviour::Manager() const {
    const auto* identity = GetComponent<NetworkIdentity>();
    return identity && identity->Id() != 0 ? identity->Manager() : FindFirst<NetworkManager>();
}

bool NetworkBehaviour::IsServer() const {
    const NetworkManager* manager = Manager();
    return manager && manager->IsServer();
}

bool NetworkBehaviour::IsLocalPlayer() const {
    const auto* identity = GetComponent<NetworkIdentity>();
    return identity && identity->IsLocalPlayer();
}

void NetworkBehaviour::SendCommand(const std::string& name, Value payload) {
    if (!IsLocalPlayer() || !Manager()) {
        Log::Warning("{}: only the owner may send {}", Label(), name);
        return;
    }
    // On a client the server is the only peer, so this broadcast reaches it alone.
    Manager()->Broadcast(
        Value::Array{"command", GetComponent<NetworkIdentity>()->Id(), name, std::move(payload)});
}

void NetworkBehaviour::SendRemoteCall(const std::string& name, Value payload) {
    const auto* identity = GetComponent<NetworkIdentity>();
    if (!identity || identity->Id() == 0 || !IsServer()) {
        Log::Warning("{}: only the server's spawned copy may send {}", Label(), name);
        return;
    }
    // The server is not among its own peers, so its copy does not run the handler.
    Manager()->Broadcast(Value::Array{"call", identity->Id(), name, std::move(payload)});
}

}  // namespace engine
