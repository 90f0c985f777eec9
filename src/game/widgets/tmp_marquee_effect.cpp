/*
 * Fits a text's width to its words each frame, then either centres it in its parent's box or
 * scrolls it. Awake prepares the text and the clip mask, and LateUpdate does nothing unless both
 * were found.
 */
#include "game/widgets/tmp_marquee_effect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

void TmpMarqueeEffect::Describe(Type<TmpMarqueeEffect>& type) {
    REFLECT(type, _tmpText, _rectMask2D, marqueeType, moveSpeed, targetOffset, _right);
}

void TmpMarqueeEffect::Awake() {
    if (!_tmpText) {
        _tmpText = GetComponent<Text>();
    }
    if (!_tmpText || !_tmpText->transform->Parent()) {
        return;
    }
    // With the pivot on the left edge, the local x set in LateUpdate is where the text begins.
    _tmpText->GetRectTransform().SetPivot({0, 0.5f});
    _tmpText->wrap = false;
    _tmpText->alignment = Alignment::Left;
    SceneObject& box = *_tmpText->transform->Parent()->object;
    _rectMask2D = box.GetComponent<ClipMask>();
    if (!_rectMask2D) {
        _rectMask2D = &box.AddComponent<ClipMask>();
    }
}

void TmpMarqueeEffect::LateUpdate() {
    if (!_tmpText || !_rectMask2D) {
        return;
    }
    const float width = _tmpText->PreferredWidth();
    _tmpText->GetRectTransform().SetWidth(width);
    const Rect area = _rectMask2D->LocalArea();
    Vec2 position = _tmpText->transform->LocalPosition();
    // The exchange stores the new state and yields the previous one, so a text that has just
    // become too wide begins at start, not where centring left it.
    const bool wasScrolling = std::exchange(_isScrolling, width > area.Size().x);
    if (_isScrolling) {
        const float start = area.min.x + targetOffset;
        // In a box from 0 to 100, a text 150 wide with an offset of 20 travels from 20 to -70.
        position.x = Scrolled(wasScrolling ? position.x : start, start, area.max.x - width - targetOffset);
    } else {
        position.x = _rectMask2D->GetRectTransform().LocalRect().Center().x - width / 2;
    }
    _tmpText->transform->SetLocalPosition(position);
}

float TmpMarqueeEffect::Scrolled(float x, float start, float end) {
    const bool restarts = marqueeType == MarqueeType::Restart;
    // A ping-pong scroll begins at start with _right false, so its first step only flips the
    // direction.
    const float target = restarts || _right ? end : start;
    x = MoveTowards(x, target, moveSpeed * Time::Delta());
    if (x != target) {
        return x;
    }
    _right = !_right;
    return restarts ? start : x;
}
