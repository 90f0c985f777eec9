#pragma once

#include "engine/reflection/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Lets data bind calls to a pointer's comings and goings, as for a button that is held or a backdrop.
class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
public:
    Event<> onPointerEnter;
    Event<> onPointerExit;
    Event<> onPointerDown;
    Event<> onPointerUp;
    Event<> onPointerClick;

    static void Describe(Type<EventTrigger>& type);
    void OnPointerEnter(const PointerEvent&) override { onPointerEnter.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { onPointerExit.Invoke(); }
    void OnPointerDown(const PointerEvent&) override { onPointerDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { onPointerClick.Invoke(); }
};

}  // namespace engine
