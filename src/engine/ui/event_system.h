#pragma once

#include "engine/core/math.h"

namespace engine {

class SceneObject;
class Selectable;

/// Hands fingers, the mouse, keys and gamepads to the screen canvases. Every new scene starts with it
/// switched on, navigation too.
class EventSystem {
public:
    static bool IsEnabled();
    /// Switching it off releases whatever is held, without a click.
    static void SetEnabled(bool enabled);
    /// Lets keys and gamepads move the focus and submit, or stops them. Cancel works either way.
    static void SetNavigationEnabled(bool enabled);

    /// The object of the topmost graphic that takes pointers at a screen point, or null.
    static SceneObject* ObjectAt(Vec2 screen);
    /// The same under the mouse or the first finger.
    static bool IsPointerOverInterface();

    /// What has the focus, or null. It loses the focus when it is hidden, disabled or covered.
    static Selectable* Selected();
    static void SetSelected(Selectable* selectable);
    /// Whether a panel has answered Escape or the pad's B in this frame, so that the game should not.
    static bool UsedCancel();
};

}  // namespace engine
