/*
 * Registers the component types of the player's folder with the engine in one call.
 */
#include "game/components.h"

#include "game/player/bubble.h"
#include "game/player/player_clone.h"
#include "game/player/player_fsm.h"
#include "game/player/player_in_tree.h"

void RegisterPlayerComponents() {
    Register<Bubble, PlayerClone, PlayerFSM, PlayerInTree>();
}
