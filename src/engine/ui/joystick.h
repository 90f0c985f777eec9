#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// An on-screen stick that follows the first finger to press it.
class Joystick final : public UIComponent,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IPointerUpHandler {
public:
    Ref<RectTransform> knob;
    float reach = 0.6f;     ///< How far the knob travels, as a share of the radius.
    float deadZone = 0.1f;  ///< Less of a push than this reads as none.

    static void Describe(Type<Joystick>& type);
    void OnDisable() override { Release(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// No longer than 1.
    Vec2 Push() const { return _push; }
    float Horizontal() const { return _push.x; }
    float Vertical() const { return _push.y; }

private:
    void Release();

    std::optional<int> _pointer;
    Vec2 _push{0};
};

}  // namespace engine
