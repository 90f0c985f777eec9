#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/key.h"

namespace engine {

/// One step of typing: either text, or a key that went down or repeated.
struct Keystroke {
    std::string text;  ///< UTF-8.
    Key key;
    bool shift = false;
    bool control = false;
};

/// The keyboard as a text field sees it.
class TextInput {
public:
    /// Gives `field` the keyboard until it calls `End`, is destroyed, or another field takes it.
    static void Begin(const Trackable& field);
    static void End(const Trackable& field);
    static bool IsActive();
    static bool IsOwner(const Trackable& field);
    /// Where the input method should show its candidates, in pixels from the bottom left.
    static void SetCaretArea(Rect area);

    /// This frame's typing, in order. Keys that the input method uses for itself are left out.
    static std::span<const Keystroke> Keystrokes();
    /// What the input method is still composing; it arrives as a keystroke once it is confirmed.
    static const std::string& Composition();

    /// The system's clipboard in a window; otherwise one that lasts for the run.
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
};

}  // namespace engine
