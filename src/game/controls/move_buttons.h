#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/core/prelude.h"

/// The left and right buttons as one surface, so that a finger can slide from one to the other. Of several
/// fingers, the one that came last steers.
class MoveButtons : public UIComponent,
                    public IPointerDownHandler,
                    public IDragHandler,
                    public IPointerUpHandler {
public:
    Ref<Image> left;
    Ref<Image> right;
    float pressedScale = 0.9f;

    static void Describe(Type<MoveButtons>& type) { REFLECT(type, left, right, pressedScale); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Steer();

    std::vector<PointerEvent> _fingers;
};
