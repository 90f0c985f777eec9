#pragma once

#include "engine/reflection/event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// Chooses a number by dragging, or with the arrows.
class Slider : public Selectable, public IDragHandler, public ILayoutController {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;      ///< The value rises upwards rather than to the right.
    Ref<RectTransform> fill;    ///< Anchored from its parent's start to the value.
    Ref<RectTransform> handle;  ///< Anchored at the value. Its parent's rectangle is the way that it travels.
    Event<float> onValueChanged;

    static void Describe(Type<Slider>& type);
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnMove(Vec2Int direction) override;
    void Arrange(int axis) override;

    /// Always within the range.
    float GetValue() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { _value = value; }
    /// The value as 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

protected:
    int Axis() const { return vertical ? 1 : 0; }
    /// The share of the way that the handle covers.
    virtual float HandleSpan() const { return 0; }

private:
    /// Data gives the first value, which nobody is told of.
    void Assign(float value);
    /// Where a screen point lies along the way, 0..1 within it.
    float Along(Vec2 screen) const;

    float _value = 0;
    float _grip = 0;  ///< From the handle's start to where it is held, as a share of the way.
};

/// A slider whose handle is as long as the share of a list that is in view. 0 is the bottom or left end.
class Scrollbar final : public Slider {
public:
    float size = 0.2f;

    static void Describe(Type<Scrollbar>& type);

private:
    float HandleSpan() const override;
};

}  // namespace engine
