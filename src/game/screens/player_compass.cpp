#include "game/screens/player_compass.h"

#include "engine/ui/image.h"
#include "game/player/player_fsm.h"

void PlayerCompass::Describe(Type<PlayerCompass>& type) {
    type.Base<Compass>();
    REFLECT(type, image, playerRawImage, waterSprite, iceSprite, gasSprite, _playerFsm);
}

void PlayerCompass::UpdateCompassUIInfo() {
    Compass::UpdateCompassUIInfo();
    // The portrait costs a second camera, so it waits until the drop first leaves the screen.
    if (!_playerFsm) {
        _playerFsm = compassTarget->TargetTransform().GetComponent<PlayerFSM>();
        if (_playerFsm && playerRawImage) {
            playerRawImage->sprite = Sprite(_playerFsm->PlayerRT());
        }
    }
    if (_playerFsm) {
        const std::array sprites{&iceSprite, &waterSprite, &gasSprite};
        image->sprite = *sprites.at(_playerFsm->GetState());
    }
}
