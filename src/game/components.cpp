#include "game/components.h"

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterPlayerComponents();
    RegisterElectricComponents();
    RegisterPlatformComponents();
    RegisterMushroomComponents();
    RegisterObstacleComponents();
    RegisterPlantComponents();
    RegisterDecorationComponents();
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
