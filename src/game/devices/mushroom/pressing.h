#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/prelude.h"

class PlayerFSM;

/// What the mushrooms have in common.
namespace pressing {

/// Whether the presser's centre lies within 45 degrees of the axis, seen from the centre of what it presses.
bool IsInCone(const Transform& pressed, Vec2 axis, const Component& presser);
/// The drop that the collider belongs to, if that is ice; otherwise null.
PlayerFSM* IceOf(const Component& collider);
void PlaySound(const AudioClip& clip);

}  // namespace pressing
