#include "game/screens/settlement_ui.h"

#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/level/final_destination.h"

void SettlementUI::Describe(Type<SettlementUI>& type) {
    REFLECT(type, mPlayer, StopTime);
}

void SettlementUI::OnEnable() {
    constexpr float growTime = 1;
    StandClearOfTheGoal();
    Invoke(&SettlementUI::StopTime, growTime);
    TweenScale(this, *transform, fullScale, growTime);
}

void SettlementUI::StandClearOfTheGoal() {
    const Camera* camera = Camera::Main();
    if (!camera || !mPlayer || transform->ChildCount() == 0) {
        return;
    }
    RectTransform& rect = RectTransform::Of(*object);
    if (rect.AnchorMin().x <= 0.5f) {
        return;
    }
    // How far the card reaches to the left of the panel's point, once it has grown.
    SceneObject& child = *transform->Child(0).object;
    Canvas::LayOut(child);
    const Rect now = RectTransform::Of(child).ScreenRect();
    const float point = transform->Position().x;
    const float reach = (point - now.min.x) * fullScale / std::max(transform->LocalScale().x, 0.001f);
    // The goal blooms where it stands, and the drop comes to rest on it: both are to stay in sight, with the
    // flower's half width to spare.
    constexpr float bloomHalfWidth = 90;
    float rightmost = camera->WorldToScreenPoint(mPlayer->transform->Position()).x;
    if (const FinalDestination* goal = FindFirst<FinalDestination>()) {
        rightmost = std::max(rightmost, camera->WorldToScreenPoint(goal->transform->Position()).x);
    }
    if (rightmost + bloomHalfWidth * Canvas::ScaleFactor() < point - reach) {
        return;
    }
    const Vec2 position = rect.AnchoredPosition();
    rect.SetAnchorMin({1 - rect.AnchorMin().x, rect.AnchorMin().y});
    rect.SetAnchorMax({1 - rect.AnchorMax().x, rect.AnchorMax().y});
    rect.SetPivot({1 - rect.Pivot().x, rect.Pivot().y});
    rect.SetAnchoredPosition({-position.x, position.y});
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
