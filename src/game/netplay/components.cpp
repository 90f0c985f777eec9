/*
 * Registers the networked scene's component types with the engine in one call.
 */
#include "game/components.h"

#include "game/netplay/app_start.h"
#include "game/netplay/net_test.h"
#include "game/netplay/player_network.h"

void RegisterNetplayComponents() {
    Register<AppStart, CustomNetworkManager, NetTest, PlayerNetwork>();
}
