#pragma once

#include "game/core/prelude.h"

namespace engine {
class Button;
}

/// The panel that opens when the player's leaves do not cover a price.
class CommonLifeLeafPanel : public Component {
public:
    std::function<void()> onclickAction;  ///< Runs once, when the panel is closed.
    Ref<Button> btnClose;

    static void Describe(Type<CommonLifeLeafPanel>& type);
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick();
};
