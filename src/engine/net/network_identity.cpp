/*
 * Ties a spawned object to its manager: destruction is passed on to Forget, and authority follows
 * from ownership.
 */
#include "engine/net/network_identity.h"

#include "engine/net/network_manager.h"
#include "engine/reflection/reflect.h"

namespace engine {

void NetworkIdentity::Describe(Type<NetworkIdentity>& type) {
    type.Property<&NetworkIdentity::Id>("id");
    type.Property<&NetworkIdentity::IsLocalPlayer>("isLocalPlayer");
}

void NetworkIdentity::OnDestroy() {
    if (_manager) {
        _manager->Forget(*this);
    }
}

bool NetworkIdentity::HasAuthority() const {
    // A client's copy keeps _owner at 0 whoever owns it, so the IsServer test is needed.
    return _isLocalPlayer || (_manager && _manager->IsServer() && _owner == 0);
}

}  // namespace engine
