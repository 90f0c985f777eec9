/*
 * Declares the prop units' panels, each a set of widget references plus the two methods that
 * register and bind them. Most settings differ by panel, but each of them can choose a carrying
 * platform.
 */
#pragma once

#include "game/editor/panels/edit_unit_detail_ui.h"

// The panels of the units in prop_units.h.

class SwitchMushroomDetailUI final : public EditUnitDetailUI {
public:
    // Bound to a bool, isOneTouch, and not to a number or an enum.
    Ref<Dropdown> switchType;
    Ref<Dropdown> platform;
    Ref<InputField> x;
    Ref<InputField> y;
    Ref<InputField> rotation;
    Ref<Toggle> activePlatform;
    Ref<Dropdown> attachedPlatform;

    static void Describe(Type<SwitchMushroomDetailUI>& type);

private:
    void AddListener() override;
};

class ReboundDetailUI final : public EditUnitDetailUI {
public:
    Ref<InputField> force;
    // Plays the same part as attachedPlatform in the other panels; the name follows the record's
    // ParentId field.
    Ref<Dropdown> parent;

    static void Describe(Type<ReboundDetailUI>& type);

private:
    void AddListener() override;
};

class BrokenDetailUI final : public EditUnitDetailUI {
public:
    Ref<InputField> force;
    Ref<Dropdown> attachedPlatform;

    static void Describe(Type<BrokenDetailUI>& type);

private:
    void AddListener() override;
};

class RubiishDetailUI final : public EditUnitDetailUI {
public:
    Ref<Dropdown> attachedPlatform;

    static void Describe(Type<RubiishDetailUI>& type);

private:
    void AddListener() override;
};

class ThornDetailUI final : public EditUnitDetailUI {
public:
    Ref<Dropdown> parent;

    static void Describe(Type<ThornDetailUI>& type);

private:
    void AddListener() override;
};
