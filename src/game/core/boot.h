#pragma once

#include "engine/scene/scenes.h"
#include "game/core/prelude.h"
#include "game/core/scene_indexes.h"

/// Leaves the boot scene for home before anything has been drawn.
class Boot : public Component {
public:
    void Awake() override { Scenes::Load(scenes::home); }
};
