#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {

class NetworkManager;

/// Marks the root of a template whose copies can exist on every device. Destroying the server's copy removes
/// them all. All of it is in place before the `Awake` calls of a spawned object.
class NetworkIdentity : public Component {
public:
    static void Describe(Type<NetworkIdentity>& type);
    void OnDestroy() override;

    /// The same on every device, and so the way to name the object in a message. 0 unless it was spawned.
    int Id() const { return _id; }
    /// Whether this device's player owns it.
    bool IsLocalPlayer() const { return _isLocalPlayer; }
    /// Whether this device decides where it is: the owner's, or for an object without an owner the server.
    bool HasAuthority() const;
    /// The manager that spawned it, or null.
    NetworkManager* Manager() const { return _manager.Get(); }

private:
    friend NetworkManager;

    Ref<NetworkManager> _manager;
    Template _source;
    int _id = 0;
    int _owner = 0;  ///< On the server: the owning peer, or 0.
    bool _isLocalPlayer = false;
};

}  // namespace engine
