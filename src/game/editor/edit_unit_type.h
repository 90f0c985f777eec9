#pragma once

#include <string>

#include "engine/reflection/describe.h"

/// The kinds of unit. Map files store the names; the values fix the order in which a map's units are made.
enum class EditUnitType {
    None = -1,
    Player = 0,
    Terrain = 100,
    PlatformType1 = 200,
    PlatformType2 = 201,
    PlatformType3 = 202,
    GlassPlatform = 210,
    SingleDirectionPlatform = 220,
    Save = 300,
    DirtyWater = 400,
    CleanWater = 500,
    Broken = 600,
    Rebound = 700,
    Clear = 800,
    Rain = 900,
    Light = 1000,
    Rubbish = 1100,
    Wind = 1200,
    Box = 1300,
    SwitchMushroom = 1400,
    WaterSwitch = 1500,
    Thorn = 1600,
    ThornSmall = 1601,
    ElectricMechanism = 1700,
    ElectricGenerator = 1800,
    ElectricCountGenerator = 1900,
    RayEmission = 2000,
    RayControl = 2100,
    ElectricArea = 2200,
    RayChange = 2300,
};
REFLECT_ENUM(EditUnitType, None, Player, Terrain, PlatformType1, PlatformType2, PlatformType3, GlassPlatform,
             SingleDirectionPlatform, Save, DirtyWater, CleanWater, Broken, Rebound, Clear, Rain, Light,
             Rubbish, Wind, Box, SwitchMushroom, WaterSwitch, Thorn, ThornSmall, ElectricMechanism,
             ElectricGenerator, ElectricCountGenerator, RayEmission, RayControl, ElectricArea, RayChange)

/// The kind's name in the player's language.
std::string ShownName(EditUnitType type);
