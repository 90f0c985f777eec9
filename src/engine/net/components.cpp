/*
 * Makes the three networking component types known to the engine through a single Register call.
 */
#include "engine/components.h"

#include "engine/net/network_identity.h"
#include "engine/net/network_manager.h"
#include "engine/net/network_transform.h"
#include "engine/scene/component_type.h"

namespace engine {

void RegisterNetComponents() {
    Register<NetworkIdentity, NetworkManager, NetworkTransform>();
}

}  // namespace engine
