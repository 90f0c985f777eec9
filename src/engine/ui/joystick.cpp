#include "engine/ui/joystick.h"

#include "engine/reflection/reflect.h"

namespace engine {

void Joystick::Describe(Type<Joystick>& type) {
    REFLECT(type, knob, reach, deadZone);
    type.Property<&Joystick::Horizontal>("horizontal");
    type.Property<&Joystick::Vertical>("vertical");
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    _pointer = _pointer.value_or(event.pointerId);
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (_pointer != event.pointerId) {
        return;
    }
    const RectTransform& base = GetRectTransform();
    const float travel = std::max(base.Width() / 2 * reach, 1.f);
    Vec2 push = (base.ScreenToLocalPoint(event.position) - base.LocalRect().Center()) / travel;
    push /= std::max(Length(push), 1.f);
    _push = Length(push) < deadZone ? Vec2(0) : push;
    if (knob) {
        knob->SetAnchoredPosition(push * travel);
    }
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (_pointer == event.pointerId) {
        Release();
    }
}

void Joystick::Release() {
    _pointer.reset();
    _push = {};
    if (knob) {
        knob->SetAnchoredPosition({0, 0});
    }
}

}  // namespace engine
