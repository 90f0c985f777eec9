/*
 * Turns pointer positions and arrow steps into a value, and the value into anchors for the fill
 * and the handle. Input ends in SetValue, which stores the number as given and tells listeners;
 * GetValue rounds and limits it on reading. Arrange places the parts from it at the layout stage,
 * so input never moves them itself. A scrollbar differs only in the length of its handle.
 */
#include "engine/ui/slider.h"

namespace engine {
namespace {

constexpr float keyStep = 0.05f;  // Of the range.
constexpr float shortestHandle = 0.1f;

void SetSpan(RectTransform& rect, int axis, float from, float to) {
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

}  // namespace

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>();
    REFLECT(type, minValue, maxValue, wholeNumbers, vertical, fill, handle, onValueChanged, SetValue,
            SetValueWithoutNotify);
    type.Property<&Slider::GetValue, &Slider::Assign>("value");
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // Taking hold of the handle does not move it; a press beside it brings its middle there.
    if (handle && handle->ScreenRect().Contains(event.position)) {
        // The handle's start travels over what its length leaves free. With a span of 0.25 and a
        // value halfway it starts at 0.375, so a press at 0.5 has a grip of 0.125.
        _grip = Along(event.position) - NormalizedValue() * (1 - HandleSpan());
    } else {
        _grip = HandleSpan() / 2;
        OnDrag(event);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    // A handle that fills the way has nowhere to go, and the division would be by zero.
    if (IsInteractable() && HandleSpan() < 1) {
        SetNormalizedValue((Along(event.position) - _grip) / (1 - HandleSpan()));
    }
}

bool Slider::OnMove(Vec2Int direction) {
    const auto steps = static_cast<float>(direction[Axis()]);
    SetValue(GetValue() + steps * (wholeNumbers ? 1 : (maxValue - minValue) * keyStep));
    // True even at the end of the range, so an arrow along the axis never moves the focus away.
    return steps != 0;
}

void Slider::Arrange(int axis) {
    if (axis != Axis()) {
        return;
    }
    const float start = NormalizedValue() * (1 - HandleSpan());
    if (fill) {
        SetSpan(*fill, axis, 0, start);
    }
    if (handle) {
        SetSpan(*handle, axis, start, start + HandleSpan());
    }
}

float Slider::GetValue() const {
    // Rounding comes first, so that it cannot leave the range: with a maximum of 2.5, 2.5 rounds
    // to 3 and is held at 2.5. If the limits are crossed, the minimum wins.
    return std::max(minValue, std::min(wholeNumbers ? std::round(_value) : _value, maxValue));
}

void Slider::SetValue(float value) {
    const float old = GetValue();
    _value = value;
    // Compares what GetValue returns, so with whole numbers a move from 2.1 to 2.4 tells nobody.
    if (GetValue() != old) {
        onValueChanged.Invoke(GetValue());
    }
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? (GetValue() - minValue) / (maxValue - minValue) : 0;
}

void Slider::Assign(float value) {
    if (IsAwake()) {
        SetValue(value);
    } else {
        _value = value;
    }
}

float Slider::Along(Vec2 screen) const {
    const RectTransform& way = handle && handle->Parent() ? *handle->Parent() : GetRectTransform();
    const Rect rect = way.LocalRect();
    return (way.ScreenToLocalPoint(screen) - rect.min)[Axis()] / std::max(rect.Size()[Axis()], 1.f);
}

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Base<Slider>();
    REFLECT(type, size);
}

float Scrollbar::HandleSpan() const {
    return std::clamp(size, shortestHandle, 1.f);
}

}  // namespace engine
