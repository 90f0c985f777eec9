#pragma once

#include <map>

#include "engine/core/value.h"
#include "engine/scene/component.h"

namespace engine {

class NetworkManager;

/// The base of components that talk to their copies on other devices; it sits beside a NetworkIdentity.
/// Messages go by name, arrive once and in order, and carry one Value.
class NetworkBehaviour : public Component {
public:
    /// A handler that throws DataError, as `Value::AsInt` does, has its message dropped as malformed.
    using Handler = std::function<void(const Value& payload)>;

    /// The manager that spawned this object; for an object of the scene, the scene's. May be null.
    NetworkManager* Manager() const;
    bool IsServer() const;
    bool IsLocalPlayer() const;

protected:
    /// Call these two in `Awake`. The server runs a command only when the object's owner sent it.
    void OnCommand(std::string name, Handler handler) { _commands[std::move(name)] = std::move(handler); }
    void OnRemoteCall(std::string name, Handler handler) {
        _remoteCalls[std::move(name)] = std::move(handler);
    }

    /// From the owner to the server's copy. Elsewhere it logs a warning.
    void SendCommand(const std::string& name, Value payload = {});
    /// From the server to the copy of every client, the owner included. Elsewhere it logs a warning.
    void SendRemoteCall(const std::string& name, Value payload = {});

private:
    friend NetworkManager;

    std::map<std::string, Handler> _commands;
    std::map<std::string, Handler> _remoteCalls;
};

}  // namespace engine
