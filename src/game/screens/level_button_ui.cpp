/*
 * Shows a level's number on its button, taken from the object's name if none was set.
 */
#include "game/screens/level_button_ui.h"

#include <charconv>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void LevelButtonUI::Describe(Type<LevelButtonUI>& type) {
    REFLECT(type, sceneIndex, lockImage, spriteImage, levelButton, numberText, SetSceneIndex);
}

void LevelButtonUI::Awake() {
    // 0 stands for "not set"; this must run before the label is written.
    if (sceneIndex == 0) {
        SetSceneIndex();
    }
    numberText->text = std::to_string(sceneIndex);
}

void LevelButtonUI::OnDestroy() {
    if (levelButton) {
        levelButton->onClick.RemoveAllListeners();
    }
}

void LevelButtonUI::SetSceneIndex() {
    const std::string& name = object->name;
    // Reads only the first run of digits: "Level12_3" gives 12. Without digits the index stays as
    // it was.
    if (const size_t digits = name.find_first_of("0123456789"); digits != std::string::npos) {
        std::from_chars(name.data() + digits, name.data() + name.size(), sceneIndex);
    }
}
