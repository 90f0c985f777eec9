#include "game/components.h"

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterPlayerComponents();
    RegisterElectricComponents();
    RegisterLaserComponents();
    RegisterFluidComponents();
    RegisterWeatherComponents();
    RegisterLevelComponents();
    RegisterControlComponents();
    RegisterProgressionComponents();
    RegisterAdvertComponents();
    RegisterHomeComponents();
    RegisterShopComponents();
    RegisterScreenComponents();
    RegisterEditorComponents();
    RegisterWorkshopComponents();
}
