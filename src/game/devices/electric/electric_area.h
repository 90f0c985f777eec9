#pragma once

#include "game/core/prelude.h"

/// An electric field, along which a charged drop falls.
class ElectricArea : public Component {
public:
    Vec2Int direct{0, 1};

    static void Describe(Type<ElectricArea>& type) { REFLECT(type, direct); }
};
