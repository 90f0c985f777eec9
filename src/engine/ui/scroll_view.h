#pragma once

#include <optional>

#include "engine/ui/slider.h"

namespace engine {

/// Moves content that is larger than its parent, the viewport, by dragging, flinging, the wheel or a bar.
class ScrollView : public UIComponent,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;      ///< It scrolls sideways rather than up and down.
    Ref<Scrollbar> scrollbar;     ///< Hidden while everything fits.
    float wheelStep = 140;        ///< Reference pixels to a notch.
    Event<float> onValueChanged;  ///< The normalised position, when scrolling has changed it.

    static void Describe(Type<ScrollView>& type);
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// 0 at the bottom or left end, 1 at the top or right. Content that fits is at its top or left.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Glides just far enough to show a descendant of the content.
    void ScrollTo(const RectTransform& item);
    void StopMovement();

private:
    int Axis() const { return horizontal ? 0 : 1; }
    /// Offsets count from the top or left end, and go up to the range.
    float Sense() const { return horizontal ? -1 : 1; }
    float Range() const;
    float Offset() const;
    void MoveTo(float offset);
    float PointerOffset(Vec2 screen) const;
    void Glide(float seconds);
    void ShowBar();
    void FollowBar(float position);

    std::optional<int> _dragPointer;
    float _grip = 0;  ///< The offset less the pointer's, while dragging.
    float _velocity = 0;
    float _lastOffset = 0;
    float _toldPosition = 1;
    bool _isMovingBar = false;
    std::optional<float> _goal;
};

}  // namespace engine
