/*
 * Tells the mushrooms whether a contact comes from their pressed side and whether it is an ice
 * drop, and plays their sounds at one volume.
 */
#include "game/devices/mushroom/pressing.h"

#include "game/core/audio_control.h"
#include "game/player/player_fsm.h"

namespace pressing {

constexpr float coneDegrees = 45;
constexpr float volume = 0.2f;

bool IsInCone(const Transform& pressed, Vec2 axis, const Component& presser) {
    // For the axis (0, 1), an offset of (1, 2) is about 27 degrees off and passes; (2, 1), at 63,
    // does not.
    return std::abs(SignedAngle(axis, presser.transform->Position() - pressed.Position())) < coneDegrees;
}

PlayerFSM* IceOf(const Component& collider) {
    PlayerFSM* drop = PlayerFSM::Of(collider);
    return drop && drop->Is(StateType::Ice) ? drop : nullptr;
}

void PlaySound(const AudioClip& clip) {
    AudioControl::Instance().ChangeSoundEffect(clip, volume);
}

}  // namespace pressing
