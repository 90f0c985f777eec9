#pragma once

#include "game/core/prelude.h"

/// Gives every box collider and picture that it lists one size, so that a level states it once.
class BlockSize : public Component {
public:
    Vec2 size{1};
    std::vector<Ref<SceneObject>> parts;

    static void Describe(Type<BlockSize>& type);
    void Awake() override;
};
