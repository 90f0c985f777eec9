#pragma once

#include "game/core/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// Offers an advert that gives back the leaves which the first drop has spent on deaths in this level. It
/// binds its button itself.
class AdRecoverLifeLeaves : public Component {
public:
    Ref<Text> recoverLifeLeavesInfoText;
    Ref<Button> recoverLifeLeavesButton;

    static void Describe(Type<AdRecoverLifeLeaves>& type);
    void OnEnable() override;
    void OnDisable() override;

    void Interactable(bool interactable);
};
