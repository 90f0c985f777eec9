/*
 * Declares the entry point that registers the game's component types, and the functions of the
 * single folders that it calls.
 */
#pragma once

/// Registers the components of every folder, each of which lists its own in its components.cpp.
void RegisterGameComponents();

// Each of these is defined in its own folder and called from RegisterGameComponents. A missing
// definition shows as a link error, but a missing call there builds without complaint.
void RegisterCoreComponents();
void RegisterPlayerComponents();
void RegisterElectricComponents();
void RegisterPlatformComponents();
void RegisterMushroomComponents();
void RegisterObstacleComponents();
void RegisterPlantComponents();
void RegisterDecorationComponents();
void RegisterLaserComponents();
void RegisterFluidComponents();
void RegisterWeatherComponents();
void RegisterLevelComponents();
void RegisterControlComponents();
void RegisterProgressionComponents();
void RegisterAdvertComponents();
void RegisterHomeComponents();
void RegisterShopComponents();
void RegisterStoryComponents();
void RegisterWidgetComponents();
void RegisterScreenComponents();
void RegisterEditorComponents();
void RegisterDeviceUnitComponents();
void RegisterWorkshopComponents();
void RegisterUtilComponents();
void RegisterDeveloperTools();
void RegisterNetplayComponents();
