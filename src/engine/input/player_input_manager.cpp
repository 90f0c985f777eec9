/*
 * Adds a player by copying a template and pairing the PlayerInput found in it.
 */
#include "engine/input/player_input_manager.h"

#include "engine/scene/scene.h"

namespace engine {

void PlayerInputManager::Describe(Type<PlayerInputManager>& type) {
    REFLECT(type, playerTemplate);
}

PlayerInput& PlayerInputManager::JoinPlayer(InputDevice device) {
    PlayerInput* player = nullptr;
    SceneObject& joined = Instantiate(playerTemplate, nullptr, [&](SceneObject& copy) {
        // Also finds a PlayerInput on an inactive object.
        player = copy.GetComponentInChildren<PlayerInput>(Inactive::Include);
        if (player) {
            player->Pair(device);
        }
    });
    if (!player) {
        // The copy exists by now, so it is removed before the error leaves the scene with a
        // useless object.
        Destroy(joined);
        throw DataError("it holds no PlayerInput").In(playerTemplate.File());
    }
    return *player;
}

}  // namespace engine
