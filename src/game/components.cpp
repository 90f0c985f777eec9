#include "game/components.h"

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterPlayerComponents();
    RegisterElectricComponents();
    RegisterLaserComponents();
    RegisterLevelComponents();
    RegisterControlComponents();
    RegisterProgressionComponents();
    RegisterAdvertComponents();
    RegisterHomeComponents();
    RegisterShopComponents();
    RegisterScreenComponents();
    RegisterEditorComponents();
}
