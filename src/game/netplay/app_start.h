#pragma once

#include "engine/net/network_manager.h"
#include "game/core/prelude.h"

/// What the command line asks of the networked scene, in place of the scene's own values:
/// `Service<NetworkLaunch>()`.
struct NetworkLaunch {
    std::optional<bool> isServer;
    std::optional<std::string> address;
    std::optional<int> port;
};

/// Gives up the scene's own drop once this device has joined, since the server hands it another.
class CustomNetworkManager : public NetworkManager {
public:
    int connect = 0;  ///< Anything else keeps the scene's drop.

    static void Describe(Type<CustomNetworkManager>& type);

private:
    void OnClientConnect() override;
};

/// Starts this device as the server or as a client.
class AppStart : public Component {
public:
    bool AppIsServer = false;

    static void Describe(Type<AppStart>& type);
    void Start() override;

private:
    Ref<CustomNetworkManager> _customNetworkManager;
};
