#pragma once

#include "game/core/prelude.h"

namespace engine {
class Camera;
}

/// Small helpers of the screens.
class UiExtension {
public:
    /// Fills the placeholders such as "{0}" with the replacements, in the order in which they appear.
    static std::string ReplaceBracesContent(std::string_view input,
                                            const std::vector<std::string>& replacement);

    /// The topmost interface object under a screen position, or null.
    static SceneObject* GetFirstPickObject(Vec2 screenPosition);
    static bool CheckInUI(Vec2 screenPosition) { return GetFirstPickObject(screenPosition) != nullptr; }
    /// The world box that a camera shows.
    static Rect OrthographicBounds(const Camera& camera);

    static void SetPosX(Transform& transform, float x) {
        transform.SetPosition(Vec2(x, transform.Position().y));
    }
    static void SetPosY(Transform& transform, float y) {
        transform.SetPosition(Vec2(transform.Position().x, y));
    }
    static void SetX(Vec2& vector, float x) { vector.x = x; }
    static void SetY(Vec2& vector, float y) { vector.y = y; }
};
