#pragma once

#include "engine/render/sprite.h"
#include "game/screens/compass.h"

namespace engine {
class Image;
}

class PlayerFSM;

/// The compass of a drop, with its live picture and its form.
class PlayerCompass : public Compass {
public:
    Ref<Image> image;  ///< The form.
    Ref<Image> playerRawImage;
    Sprite waterSprite;
    Sprite iceSprite;
    Sprite gasSprite;

    static void Describe(Type<PlayerCompass>& type);
    void UpdateCompassUIInfo() override;

private:
    Ref<PlayerFSM> _playerFsm;
};
