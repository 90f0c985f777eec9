#pragma once

#include "game/core/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// One level's button on the level-select screen.
class LevelButtonUI : public Component {
public:
    int sceneIndex = 0;
    Ref<Image> lockImage;  ///< The badge: cleared, open or locked.
    Ref<Image> spriteImage;
    Ref<Button> levelButton;
    Ref<Text> numberText;

    static void Describe(Type<LevelButtonUI>& type);
    /// A button without an index takes it from its name.
    void Awake() override;
    void OnDestroy() override;
    /// Takes the first number in the object's name.
    void SetSceneIndex();
};
