/*
 * Makes a drop follow its parent: jumps and form orders arrive through the parent's events, while
 * steering is copied each frame.
 */
#include "game/player/player_clone.h"

void PlayerClone::Describe(Type<PlayerClone>& type) {
    type.Base<PlayerFSM>();
    REFLECT(type, parentPlayer);
}

void PlayerClone::Start() {
    PlayerFSM::Start();
    if (parentPlayer) {
        parentPlayer->onJumpOrdered.AddListener(this, [this] { OnJump(); });
        parentPlayer->onFormOrdered.AddListener(this, [this](StateType form) {
            // OnJump checks canControl itself, but TransitionState does not, so the check is made
            // here.
            if (canControl) {
                TransitionState(form, false);
            }
        });
    }
}

void PlayerClone::Update() {
    if (parentPlayer && canControl) {
        targetHorizontalMove = parentPlayer->targetHorizontalMove;
    }
    // Runs after the copy, so that this frame's easing already uses the parent's direction.
    PlayerFSM::Update();
}
