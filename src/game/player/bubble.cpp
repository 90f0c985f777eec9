#include "game/player/bubble.h"

#include "game/player/player_fsm.h"

void Bubble::Describe(Type<Bubble>& type) {
    REFLECT(type, _playerFsm);
}

void Bubble::Follow(PlayerFSM& drop) {
    _playerFsm = drop;
}

void Bubble::Start() {
    if (!_playerFsm) {
        _playerFsm = FindFirst<PlayerFSM>();
    }
}

void Bubble::LateUpdate() {
    if (_playerFsm) {
        // Where the drop is drawn, which lies between its last two physics steps.
        transform->SetPosition(_playerFsm->transform->DrawMatrix().origin);
    }
}
