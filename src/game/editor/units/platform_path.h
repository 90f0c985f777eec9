#pragma once

#include "game/core/prelude.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

class PlatformUnit;

/// In edit mode, shows where the platform above it will travel: a line, and a faint copy at the far end.
class PlatformPath : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<PlatformUnit> _platform;
    Ref<LineRenderer> _line;
    Ref<SpriteRenderer> _ghost;
};
