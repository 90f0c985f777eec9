#pragma once

#include "engine/reflection/event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// Raises `onClick` when it is tapped or submitted.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    static void Describe(Type<Button>& type);
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnSubmit() override { Click(); }
    /// Does nothing unless it is interactable.
    void Click();
};

}  // namespace engine
