#pragma once

#include "game/core/prelude.h"

namespace engine {
class CanvasGroup;
}

/// Keeps two marks on the on-screen controls, wherever the player has put them, for a pointer to aim at.
/// Its group shows only while those controls do.
class ControlGuide : public Component {
public:
    Ref<Transform> moveMark;
    Ref<Transform> jumpMark;
    Ref<CanvasGroup> group;

    static void Describe(Type<ControlGuide>& type);
    void Update() override;
};
