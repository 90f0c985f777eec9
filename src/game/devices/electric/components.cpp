/*
 * Registers the electric device types with the engine in one call. DeviceLink belongs to the
 * folder above but is registered here as well, and TerminalDevice, the base of both mechanisms, is
 * not in the list itself.
 */
#include "game/components.h"

#include "game/devices/electric/charge.h"
#include "game/devices/electric/electric_area.h"
#include "game/devices/electric/electric_area_look.h"
#include "game/devices/electric/electric_barrier.h"
#include "game/devices/electric/electric_count_mechanism.h"
#include "game/devices/electric/electric_generator.h"
#include "game/devices/electric/electric_mechanism.h"
#include "game/devices/electric/electric_platform.h"
#include "game/devices/electric/electric_storage_device.h"

void RegisterElectricComponents() {
    Register<Charge, DeviceLink, ElectricArea, ElectricAreaLook, ElectricBarrier, ElectricCountMechanism,
             ElectricGenerator, ElectricMechanism, ElectricPlatform, ElectricStorageDevice>();
}
