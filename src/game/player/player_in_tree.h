#pragma once

#include "engine/animation/animator.h"
#include "game/core/prelude.h"

/// A figure of the drop that only idles.
class PlayerInTree : public Component {
public:
    void Start() override { Ref(GetComponent<Animator>())->Play("Water_idle"); }
};
