#include "game/components.h"

#include "game/controls/controller_moving_event.h"

void RegisterControlComponents() {
    Register<ControllerMovingEvent>();
}
