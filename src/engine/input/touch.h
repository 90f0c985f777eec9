#pragma once

#include "engine/core/math.h"

namespace engine {

/// `Canceled` ends a touch that the player did not lift, as when the window loses the focus.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse with its left button down. It has one phase a frame, and none is ever skipped.
struct Touch {
    static constexpr int mouseId = -1;

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  ///< In pixels from the bottom left.
    Vec2 delta{0};     ///< Since the frame before.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine
