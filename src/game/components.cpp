#include "game/components.h"

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterPlayerComponents();
    RegisterLevelComponents();
    RegisterControlComponents();
    RegisterProgressionComponents();
    RegisterAdvertComponents();
    RegisterScreenComponents();
    RegisterEditorComponents();
}
