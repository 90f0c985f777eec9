#pragma once

#include "game/core/prelude.h"

/// Moves a platform back and forth between two points.
class MoveObjectControl : public Component {
public:
    bool rigidbodyMove = true;  ///< False while a drop rides it.

    static void Describe(Type<MoveObjectControl>& type) { REFLECT(type, rigidbodyMove); }
};
