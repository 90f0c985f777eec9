#include "game/story/dodge_drops.h"

#include "engine/render/camera.h"
#include "game/level/level_manager.h"
#include "game/player/player_fsm.h"

namespace {

// The box leaves later than it comes back, so that a drop at the border does not make it flicker.
constexpr float leavingReach = 0.8f;
constexpr float returningReach = 4;

}  // namespace

void DodgeDrops::Describe(Type<DodgeDrops>& type) {
    REFLECT(type, topGap, bottomGap);
}

void DodgeDrops::LateUpdate() {
    const bool wasAtTop = GetRectTransform().GetAnchor() == Anchor::Top;
    PlaceAt(true);
    if (IsCrowded(wasAtTop ? leavingReach : returningReach)) {
        PlaceAt(false);
    }
}

void DodgeDrops::PlaceAt(bool top) {
    GetRectTransform().SetAnchor(top ? Anchor::Top : Anchor::Bottom);
    GetRectTransform().SetAnchoredPosition({0, top ? -topGap : bottomGap});
}

bool DodgeDrops::IsCrowded(float reach) const {
    // Without a camera no drop is seen, so none is hidden.
    const Camera* camera = Camera::Main();
    if (!camera) {
        return false;
    }
    const Rect box = GetRectTransform().ScreenRect();
    const Rect near{Vec2(camera->ScreenToWorldPoint(box.min)) - reach,
                    Vec2(camera->ScreenToWorldPoint(box.max)) + reach};
    return std::ranges::any_of(LevelManager::Instance().playerFsms, [&](const Ref<PlayerFSM>& drop) {
        return drop && near.Contains(Vec2(drop->transform->Position()));
    });
}
