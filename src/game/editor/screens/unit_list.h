#pragma once

#include "engine/render/sprite.h"
#include "game/editor/edit_unit.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

/// A group that folds out: a kind in the list of units.
class EditUnitClassUI : public Component {
public:
    Ref<SceneObject> secondMenu;  ///< The part that folds out.
    Ref<Text> className;
    Ref<Transform> foldIcon;
    Event<bool> onFolded;  ///< With whether it is now open.

    static void Describe(Type<EditUnitClassUI>& type);
    void Awake() override;
    void OpenSecondMenu(bool canOpen);
    /// Lays the group out now, so that the list below it moves in this same frame.
    void UpdateLayout();

private:
    Ref<Toggle> _toggle;
};

/// One unit's entry in the list. A tap focuses the unit, and brings the camera to it.
class EditUnitFocusUI : public Component {
public:
    Ref<EditUnit> editUnit;
    Ref<Button> button;
    Ref<Text> unitName;
    Sprite focusedSprite;
    Sprite plainSprite;

    static void Describe(Type<EditUnitFocusUI>& type);
    void Awake() override;
    void Focus() { Show(focusedSprite); }
    void unFocus() { Show(plainSprite); }

private:
    void Show(const Sprite& picture);
};
