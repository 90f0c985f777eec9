/*
 * Turns the first touch of ice into one delayed opening of doors. The collision handler plays the
 * press effects at once and schedules PlayAnim, so the doors follow delayTime seconds later.
 * Nothing here clears isTrigger, which makes later touches do nothing and keeps the link live.
 */
#include "game/devices/mushroom/switch_mushroom.h"

#include "engine/animation/animator.h"
#include "engine/input/haptic_source.h"
#include "engine/physics/collision.h"
#include "game/core/audio_control.h"
#include "game/devices/mushroom/pressing.h"
#include "game/level/level_manager.h"

void SwitchMushroom::Describe(Type<SwitchMushroom>& type) {
    REFLECT(type, animators, animatorDoorDown, moguSound, doorSound, delayTime, vornicEvent, isTrigger,
            PlayAnim);
}

void SwitchMushroom::Awake() {
    mAnimator = GetComponent<Animator>();
}

// The first listed door stands for them all. animatorDoorDown counts only when the list is empty,
// so a null first entry gives no target.
const Transform* SwitchMushroom::LinkTarget() const {
    const Ref<Animator>& door = animators.empty() ? animatorDoorDown : animators.front();
    return door ? door->transform : nullptr;
}

void SwitchMushroom::OnCollisionEnter(const Collision& collision) {
    if (isTrigger || !pressing::IceOf(collision.collider)) {
        return;
    }
    mAnimator->Play("Bounce");
    pressing::PlaySound(moguSound);
    Invoke(&SwitchMushroom::PlayAnim, delayTime);
    isTrigger = true;
    vornicEvent.Invoke();
    Log::Info("触发机关：{}", object->name);
    LevelManager::Instance().Haptics().PlayClip("机关蘑菇");
}

void SwitchMushroom::PlayAnim() {
    AudioControl::Instance().ChangeSoundEffect(doorSound, 1);
    for (const Ref<Animator>& door : animators) {
        door->SetBool("isOpen", true);
    }
    if (animatorDoorDown) {
        animatorDoorDown->SetBool("isDown", true);
    }
}
