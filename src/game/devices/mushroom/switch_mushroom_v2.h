#pragma once

#include "game/core/prelude.h"

/// A mushroom that acts on a platform when it is pressed.
class SwitchMushroomV2 : public Component {
public:
    enum class SwitchType { OneTouch, Hold };
};

REFLECT_ENUM(SwitchMushroomV2::SwitchType, OneTouch, Hold)
