#pragma once

#include "engine/input/player_input.h"
#include "engine/scene/template.h"

namespace engine {

/// Brings further local players into the scene.
class PlayerInputManager : public Component {
public:
    Template playerTemplate;

    static void Describe(Type<PlayerInputManager>& type);

    /// A copy of the template, paired with `device`, as the last of `PlayerInput::All`.
    /// Throws DataError where the template is empty or holds no `PlayerInput`.
    PlayerInput& JoinPlayer(InputDevice device);
};

}  // namespace engine
