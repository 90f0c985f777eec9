/*
 * Runs an endless cycle of light and dark, and keeps each drop's list of harmful lights in step
 * with it. The trigger tracks which drops are inside, and SetLit adds or removes this light on all
 * of them at each change. Boxes and platforms that enter are told to switch their shadows instead.
 */
#include "game/devices/weather/damage_light.h"

#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/lists.h"
#include "game/devices/weather/shadow_caster.h"
#include "game/player/player_fsm.h"

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr int sortingOrder = -20;

}  // namespace

void DamageLight::Describe(Type<DamageLight>& type) {
    REFLECT(type, sprite, polygon, warning, trueTime, falseTime, isLight, players, SetTime);
}

void DamageLight::Awake() {
    sprite = GetComponent<SpriteRenderer>();
    sprite->sortingLayer = "Water";
    sprite->sortingOrder = sortingOrder;
    polygon = GetComponent<PolygonCollider>();
}

void DamageLight::SetTime() {
    queue.Kill();
    // Every round replays the first one's fade, which must therefore start in the dark.
    sprite->SetAlpha(0);
    const Sequence cycle(this);
    // The light counts as lit from the start of its fade in, and as dark from the start of its
    // fade out. With the defaults it is lit from 0 to 3.5 seconds and dark from 3.5 to 7.
    cycle.AppendCallback([this] { SetLit(true); })
        .Append(TweenFade(this, *sprite, 1, fadeSeconds))
        .AppendInterval(trueTime)
        .AppendCallback([this] { SetLit(false); })
        .Append(TweenFade(this, *sprite, 0, fadeSeconds))
        .AppendInterval(falseTime);
    if (warning) {
        warning->SetAlpha(1);
        // With the defaults the warning fades out from 3.5 to 4 seconds, then brightens until the
        // round ends at 7.
        cycle.Insert(fadeSeconds + trueTime, TweenFade(this, *warning, 0, fadeSeconds))
            .Insert(2 * fadeSeconds + trueTime,
                    TweenFade(this, *warning, 1, falseTime).SetEase(Ease::InQuad));
    }
    queue = cycle.SetLoops(Tween::endless);
}

void DamageLight::SetLit(bool lit) {
    isLight = lit;
    // Drops that are gone leave null references, which must be dropped before the loop uses them.
    std::erase(players, nullptr);
    for (const Ref<PlayerFSM>& drop : players) {
        lit ? drop->AddDamageLight(this) : drop->RemoveDamageLight(this);
    }
}

void DamageLight::OnTriggerEnter(Collider& other) {
    if (PlayerFSM* drop = PlayerFSM::Of(other)) {
        // A drop is noted even in the dark, so that the next lighting reaches it.
        AddOnce(players, drop);
        if (isLight) {
            drop->AddDamageLight(this);
        }
    } else if (Box* box = ShadowCasterOf(other)) {
        box->SetLight();
    }
}

void DamageLight::OnTriggerExit(Collider& other) {
    if (PlayerFSM* drop = PlayerFSM::Of(other)) {
        std::erase(players, drop);
        drop->RemoveDamageLight(this);
    } else if (Box* box = ShadowCasterOf(other)) {
        box->LeaveLightMask();
    }
}
