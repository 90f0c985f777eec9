#pragma once

#include "game/core/prelude.h"

namespace engine {
class Camera;
class Dropdown;
}  // namespace engine

class EditUnit;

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

    // For the editor's panels; in editor/panels/ui_extension_editor.cpp.

    /// Puts a snapshot of the unit's record on the undo list.
    static void RecordOriEditUnit(EditUnit& oriEditUnit);
    /// Silently fills a list with "None" and the units' names.
    static void InitUnitList(Dropdown& list, const std::vector<EditUnit*>& units, int chosenId);
    /// The unit that an option of such a list names, or -1.
    static int ReturnUnitId(const Dropdown& list, int option);
    /// A list of the platforms, without `rider` and those that it carries.
    static void InitAttachedPlatform(Dropdown& attachedPlatform, int targetPlatformId,
                                     const EditUnit* rider = nullptr);
    static int ReturnAttachedPlatformId(const Dropdown& attachedPlatform, int option);

    static void SetPosX(Transform& transform, float x) {
        transform.SetPosition(Vec2(x, transform.Position().y));
    }
    static void SetPosY(Transform& transform, float y) {
        transform.SetPosition(Vec2(transform.Position().x, y));
    }
    static void SetX(Vec2& vector, float x) { vector.x = x; }
    static void SetY(Vec2& vector, float y) { vector.y = y; }
};
