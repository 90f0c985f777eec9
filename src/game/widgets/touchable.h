#pragma once

#include "engine/ui/text.h"
#include "game/core/prelude.h"

namespace common::ui {

/// Takes touches, and draws nothing.
class Touchable : public Text {
public:
    Touchable() { raycastTarget = true; }

    static void Describe(Type<Touchable>& type) { type.Base<Text>(); }
};

}  // namespace common::ui
