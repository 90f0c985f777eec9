#pragma once

#include "engine/render/sprite.h"
#include "game/screens/level_button_ui.h"

class UnlockLevelPanel;

struct LevelButton {
    Ref<LevelButtonUI> levelButtonUI;
    Sprite _sprite;  ///< The level's picture, shown once it is open.

    static void Describe(Type<LevelButton>& type) { REFLECT(type, levelButtonUI, _sprite); }
};

/// The level-select screen. It shows the records as they are at its first frame.
class StartControl : public Component {
public:
    Ref<UnlockLevelPanel> unlockLevelPanel;
    Sprite clearSprite;
    Sprite unlockSprite;
    Sprite lockSprite;
    std::vector<LevelButton> buttonList;  ///< From level 1 on.
    Sprite sceneBlank;                    ///< The picture of a locked level.
    Ref<SceneObject> panel_1;             ///< For a first game.
    Ref<SceneObject> panel_2;             ///< For any later one.

    static void Describe(Type<StartControl>& type);
    void Awake() override;
    void Start() override;
    void ShowUnlockUI(int index);
    /// Below the data folder. A failure is only logged.
    void CheckAndCreateFolder(const std::string& folderName) const;

private:
    void SetUpButton(const LevelButton& entry, int level);
};
