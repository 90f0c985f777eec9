#include "game/player/player_clone.h"

void PlayerClone::Describe(Type<PlayerClone>& type) {
    type.Base<PlayerFSM>();
    REFLECT(type, parentPlayer);
}
