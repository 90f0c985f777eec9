/*
 * Calls the registration functions of the game's folders one after another. A new folder needs its
 * function declared in game/components.h and called here. Being plain calls, they also make the
 * linker keep the files that define them, which it may drop from a library when nothing refers to
 * them.
 */
#include "game/components.h"

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterUtilComponents();
    RegisterDeveloperTools();
    RegisterNetplayComponents();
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
    RegisterStoryComponents();
    RegisterWidgetComponents();
    RegisterScreenComponents();
    RegisterEditorComponents();
    RegisterDeviceUnitComponents();
    RegisterWorkshopComponents();
}
