/*
 * Passes taps, submits and reflected calls through one check before raising the event.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>();
    REFLECT(type, onClick, Click);
}

void Button::Click() {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

}  // namespace engine
