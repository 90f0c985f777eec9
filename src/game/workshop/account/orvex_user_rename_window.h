#pragma once

#include "game/core/prelude.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

/// Lets a signed-in player change the name that others see. A guest is offered the login in its place.
class OrvexUserRenameWindow : public Component {
public:
    Ref<Button> openRenameButton;
    Ref<Button> closeRenameButton;
    Ref<SceneObject> RenamePanel;
    Ref<Button> renameButton;
    Ref<InputField> newNameInput;
    Ref<Text> oldNameText;
    Ref<Button> loginButton;
    Ref<Text> message;  ///< How the last attempt went.

    static void Describe(Type<OrvexUserRenameWindow>& type);
    void Awake() override;

private:
    void ShowButtons();
    void Open();
    Task<> Rename(std::string newName);
};
