#include "engine/ui/event_trigger.h"

namespace engine {

void EventTrigger::Describe(Type<EventTrigger>& type) {
    REFLECT(type, onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick);
}

}  // namespace engine
