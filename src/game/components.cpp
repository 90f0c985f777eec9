#include "game/components.h"

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterPlayerComponents();
    RegisterLevelComponents();
    RegisterControlComponents();
    RegisterProgressionComponents();
    RegisterScreenComponents();
    RegisterEditorComponents();
}
