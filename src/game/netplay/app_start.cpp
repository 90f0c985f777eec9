/*
 * Starts the networked scene as server or client, with launch values taking the place of the
 * scene's own where they are given. A NetworkError during the start is logged and goes no further.
 * Once a client has connected, the first local drop is destroyed if connect is 0.
 */
#include "game/netplay/app_start.h"

#include "engine/net/network_error.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"

void CustomNetworkManager::Describe(Type<CustomNetworkManager>& type) {
    type.Base<NetworkManager>();
    REFLECT(type, connect);
}

void CustomNetworkManager::OnClientConnect() {
    if (auto& drops = LevelManager::Instance().playerFsms; connect == 0 && !drops.empty()) {
        Destroy(*drops.front()->object);
        // The list must not keep a drop that is being destroyed.
        drops.erase(drops.begin());
    }
    NetworkManager::OnClientConnect();
}

void AppStart::Describe(Type<AppStart>& type) {
    REFLECT(type, AppIsServer, _customNetworkManager);
}

void AppStart::Start() {
    const NetworkLaunch& launch = Service<NetworkLaunch>();
    _customNetworkManager = GetComponent<CustomNetworkManager>();
    CustomNetworkManager& manager = *_customNetworkManager;
    AppIsServer = launch.isServer.value_or(AppIsServer);
    manager.address = launch.address.value_or(manager.address);
    manager.port = launch.port.value_or(manager.port);
    try {
        AppIsServer ? manager.StartServer() : manager.StartClient();
    } catch (const NetworkError& error) {
        Log::Error("{}", error.what());
    }
}
