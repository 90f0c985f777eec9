#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/ui/interface.h"

namespace engine {

bool EventSystem::IsEnabled() {
    return Service<Interface>().enabled;
}

void EventSystem::SetEnabled(bool enabled) {
    Service<Interface>().enabled = enabled;
}

void EventSystem::SetNavigationEnabled(bool enabled) {
    Service<Interface>().navigator.enabled = enabled;
}

SceneObject* EventSystem::ObjectAt(Vec2 screen) {
    const Element* top = Service<Interface>().Survey().At(screen);
    return top ? top->graphic->object : nullptr;
}

bool EventSystem::IsPointerOverInterface() {
    return ObjectAt(Input::PointerPosition()) != nullptr;
}

Selectable* EventSystem::Selected() {
    return Service<Interface>().navigator.Selected();
}

void EventSystem::SetSelected(Selectable* selectable) {
    Service<Interface>().navigator.Select(selectable);
}

bool EventSystem::UsedCancel() {
    return Service<Interface>().navigator.UsedCancel();
}

}  // namespace engine
