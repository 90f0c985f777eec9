#include "game/components.h"

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterPlayerComponents();
    RegisterLevelComponents();
    RegisterControlComponents();
    RegisterProgressionComponents();
    RegisterAdvertComponents();
    RegisterHomeComponents();
    RegisterShopComponents();
    RegisterScreenComponents();
    RegisterEditorComponents();
}
