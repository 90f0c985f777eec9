#pragma once

#include "game/editor/screens/map_list_panel.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

/// Saves, opens and deletes the player's drafts. An action that fails says so, and changes neither the map's
/// name nor its icon.
class EditDraftUI : public MapListPanel {
public:
    Ref<InputField> inputField;
    Ref<Button> saveButton;
    Ref<Button> loadButton;
    Ref<Button> deleteButton;

    static void Describe(Type<EditDraftUI>& type);
    void Awake() override;
    void OnEnable() override;
    void UpdateUI();

private:
    /// Runs one of the three on the typed name, and closes the panel if it worked.
    void Act(bool (*action)(const std::string& name), const char* successKey, const char* failureKey);
};
