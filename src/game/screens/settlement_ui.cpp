#include "game/screens/settlement_ui.h"

#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/ui/selectable.h"

void SettlementUI::Describe(Type<SettlementUI>& type) {
    REFLECT(type, mPlayer, StopTime);
}

void SettlementUI::OnEnable() {
    constexpr float growTime = 1;
    constexpr float fullScale = 2;
    Invoke(&SettlementUI::StopTime, growTime);
    TweenScale(this, *transform, fullScale, growTime);
}

void SettlementUI::StopTime() {
    // Only now, so that a last press of the jump button does not dismiss the result unseen.
    if (auto* keys = GetComponent<NavigationGroup>()) {
        keys->navigable = true;
    }
    if (Body* body = mPlayer ? mPlayer->GetComponent<Body>() : nullptr) {
        body->SetKinematic(true);
        body->velocity = {};
    }
}
