/*
 * Declares the water units' panels.
 */
#pragma once

#include "game/editor/panels/edit_unit_detail_ui.h"

// The panels of the units in water_units.h.

class WaterDetailUI final : public EditUnitDetailUI {
public:
    Ref<InputField> sizeX;
    Ref<InputField> sizeY;

    static void Describe(Type<WaterDetailUI>& type);

private:
    void AddListener() override;
};

class WaterSwitchDetailUI final : public EditUnitDetailUI {
public:
    Ref<Dropdown> waterArea;
    Ref<Dropdown> switchType;
    Ref<InputField> waterChangeOffset1;
    // Can be edited only while the switch is a repeating one with a water area chosen.
    Ref<InputField> waterChangeOffset2;
    Ref<Dropdown> attachedPlatform;

    static void Describe(Type<WaterSwitchDetailUI>& type);

private:
    void AddListener() override;
    // Recomputes from the dropdowns' current values which widgets accept input, and leaves the
    // record alone.
    void UpdateDetailUI() override;
};
