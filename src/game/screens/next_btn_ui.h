#pragma once

#include "engine/render/sprite.h"
#include "game/core/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UnlockLevelPanel;

/// The way on from a level's end: into the next level, to its unlocking, or past the last one.
class NextBtnUI : public Component {
public:
    Ref<UnlockLevelPanel> unlockLevelPanel;
    Ref<SceneObject> endPanel;  ///< Hidden while the unlock panel is open.
    Sprite lockSp;
    Sprite unlockSp;
    Sprite clearSp;
    Event<> lockEvent;  ///< A tap while the next level is locked.
    Event<> unlockEvent;
    Ref<Text> infoText;
    Ref<Image> lockImage;
    Ref<Button> nextBtn;

    static void Describe(Type<NextBtnUI>& type);
    void OnEnable() override;
    void OnDisable() override;
    /// Whether this is the last level.
    bool CheckNextLevelOver() const;

private:
    void GoOn();
};
